// The ship ramming enemies.
#include <initializer_list>

#include "engine/collide_probe.h"
#include "stage5/enemy_math.h"

void Collide2() {
  int16_t hx = 0, hy = 0;
  if (!ShipMeetsEnemy(hx, hy)) return;
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 1 && Contains(BoxOf(e), hx, hy)) {
      const int16_t hp = e.hitpoint;
      if (e.kind == 16) {
        Lose(Player.energy, 10);
      } else {
        Lose(Player.energy, hp > 10 ? hp / 10 : 2);
        Lose(e.hitpoint, Player.energy / 20);
      }
      for (int16_t* gauge : {&Player.part1, &Player.part2, &Player.part3}) {
        Lose(*gauge, random(static_cast<int16_t>(hp / 10)));
      }
      EnemyDie(i);
    }
    if (e.state == -1) e.state = 1;
  }
}
