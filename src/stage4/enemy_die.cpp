#include "engine/collide.h"
#include "engine/score.h"
#include "engine/world.h"
#include "stage4/parts.h"

// Every kind dies at 0 hit points and scores; kind 14 takes its live parts
// with it.
void EnemyDie(int16_t i) {
  EnemyDefine& e = Enemy[i];
  if (e.hitpoint > 0) return;
  e.state = 4;
  if (e.kind == 14) KillLinkedParts({e.w1, e.w2, e.w3}, {15, 16, 17});
  e.explose1 = e.explose2 = e.explose3 = 0;
  e.w1 = e.w2 = e.w3 = e.w4 = 0;
  AddScore(e.score);
}
