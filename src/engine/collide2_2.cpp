// The second ship ramming enemies.
#include <initializer_list>

#include "engine/collide_probe.h"

void Collide2_2() {
  SecondPlayerDefine& p = SecondPlayer;
  int16_t hx = 0, hy = 0;
  if (!SecondShipMeetsEnemy(hx, hy)) return;
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 1 && Contains(BoxOf(e), hx, hy)) {
      Lose(e.hitpoint, p.energy / 10);
      Lose(p.energy, 5);
      EnemyDie(i);
    }
    if (e.state == -1) e.state = 1;
  }
}
