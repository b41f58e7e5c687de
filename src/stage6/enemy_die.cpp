#include "engine/collide.h"
#include "engine/score.h"
#include "engine/world.h"

// Every kind dies at 0 hit points with its 32-bit score; the boss's death
// clears its motion, pose and work words, which then count its explosion.
void EnemyDie(int16_t i) {
  EnemyDefine& e = Enemy[i];
  if (e.hitpoint > 0) return;
  e.state = 4;
  e.explose1 = e.explose2 = e.explose3 = 0;
  e.motion = e.pose = e.w3 = e.w4 = 0;
  AddScore(e.score);
}
