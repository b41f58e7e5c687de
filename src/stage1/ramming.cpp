// The ships ramming enemies; the rock and its fragments are passed over.
#include <initializer_list>

#include "engine/collide_probe.h"
#include "stage5/enemy_math.h"

namespace {

bool rock(const EnemyDefine& e) { return e.kind >= 3 && e.kind <= 8; }

// The probes of a ship, at quarters of its half size and near its ends; calls
// hit for every enemy in state 1 (not a rock) whose box holds the last probe
// that found an enemy colour.
template <class Hit>
void ram(const PlayerDefine& p, bool centre_row, Hit hit) {
  const int qw = (p.width / 2) / 2, qh = (p.height / 2) / 2, H = p.height / 2;
  int16_t hx = 0, hy = 0;
  const bool found =
      centre_row
          ? ProbeEnemy(p.x, p.y,
                       {{qw, 0},
                        {-qw, 0},
                        {qw, -qh},
                        {-qw, -qh},
                        {qw, qh},
                        {-qw, qh},
                        {qw, -H + 3},
                        {qw, H - 3},
                        {-qw, -H + 3},
                        {-qw, H - 3}},
                       hx, hy)
          : ProbeEnemy(
                p.x, p.y,
                {{qw, -qh}, {-qw, -qh}, {qw, qh}, {-qw, qh}, {qw, -H + 3}, {qw, H - 3}, {-qw, -H + 3}, {-qw, H - 3}},
                hx, hy);
  if (!found) return;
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
  ram(Player, true, [](EnemyDefine& e) {
    const int16_t hp = e.hitpoint;
    Lose(e.hitpoint, Player.energy / 20);
    Lose(Player.energy, hp > 10 ? hp / 10 : 2);
    for (int16_t* gauge : {&Player.part1, &Player.part2, &Player.part3}) {
      Lose(*gauge, random(static_cast<int16_t>(hp / 10)));
    }
  });
}

void Collide2_2() {
  ram(SecondPlayer, false, [](EnemyDefine& e) {
    Lose(e.hitpoint, SecondPlayer.energy / 10);
    Lose(SecondPlayer.energy, 5);
  });
}
