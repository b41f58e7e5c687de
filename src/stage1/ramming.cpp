// The ships ramming enemies; the rock and its fragments are passed over.
#include <initializer_list>

#include "engine/collide_probe.h"
#include "stage5/enemy_math.h"

namespace {

bool rock(const EnemyDefine& e) { return e.kind >= 3 && e.kind <= 8; }

// Calls hit for every enemy in state 1 (not a rock) whose box holds the probe
// point that the ship's probes found.
template <class Hit>
void ram(bool (*meets)(int16_t&, int16_t&), Hit hit) {
  int16_t hx = 0, hy = 0;
  if (!meets(hx, hy)) return;
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 1 && !rock(e) && Contains(BoxOf(e), hx, hy)) {
      hit(e);
      EnemyDie(i);
    }
    if (e.state == -1) e.state = 1;
  }
}

}  // namespace

// The enemy takes the ship's energy / 20 first, then the ship loses a tenth of
// the enemy's hit points before the hit (2 for 10 or fewer).
void Collide2() {
  ram(ShipMeetsEnemy, [](EnemyDefine& e) {
    const int16_t hp = e.hitpoint;
    Lose(e.hitpoint, Player.energy / 20);
    Lose(Player.energy, hp > 10 ? hp / 10 : 2);
    for (int16_t* gauge : {&Player.part1, &Player.part2, &Player.part3}) {
      Lose(*gauge, random(static_cast<int16_t>(hp / 10)));
    }
  });
}

void Collide2_2() {
  ram(SecondShipMeetsEnemy, [](EnemyDefine& e) {
    Lose(e.hitpoint, SecondPlayer.energy / 10);
    Lose(SecondPlayer.energy, 5);
  });
}
