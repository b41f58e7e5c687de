// The second ship ramming enemies.
#include <initializer_list>

#include "engine/collide_probe.h"

void Collide2_2() {
  SecondPlayerDefine& p = SecondPlayer;
  const int qw = (p.width / 2) / 2, qh = (p.height / 2) / 2, H = p.height / 2;
  int16_t hx = 0, hy = 0;
  if (!ProbeEnemy(p.x, p.y, {{qw, -qh}, {-qw, -qh}, {qw, qh}, {-qw, qh}, {qw, -H + 3}, {qw, H - 3}, {-qw, -H + 3},
                       {-qw, H - 3}},
                   hx, hy)) {
    return;
  }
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
