#include "engine/collide.h"
#include "engine/score.h"
#include "engine/world.h"

void EnemyDie(int16_t i) {
  EnemyDefine& e = Enemy[i];
  if (e.hitpoint > 0 || e.kind == 16) return;
  e.state = 4;
  e.explose1 = e.explose2 = e.explose3 = 0;
  e.w1 = e.w2 = e.w3 = e.w4 = 0;
  if (e.kind != 14 && e.kind != 15) AddScore(e.score);
}
