// Stage 5's per-frame resets: finished enemies, spent shots and hit timers.
#include "engine/stage.h"
#include "engine/world.h"

void RestoreBack() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == 2 && e.hittimer == 0) e.state = 0;
  }
  for (int i = 0; i < 10; ++i) {
    if (PlayerShot[i].state == 4) PlayerShot[i].state = 0;
  }
  for (EnemyDefine& e : Enemy) {
    if (e.state == 0 || e.hittimer == 0) continue;
    const int16_t before = e.hittimer++;
    if (before > 3) e.hittimer = 0;
  }
}
