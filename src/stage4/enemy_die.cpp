#include "engine/collide.h"
#include "engine/score.h"
#include "engine/world.h"

// Every kind dies at 0 hit points and scores; kind 14 takes its live parts
// with it.
void EnemyDie(int16_t i) {
  EnemyDefine& e = Enemy[i];
  if (e.hitpoint > 0) return;
  e.state = 4;
  if (e.kind == 14) {
    // A part is a slot still alive with the kind its word names; a slot
    // freed and taken by another enemy is left alone.
    const int16_t kinds[3] = {15, 16, 17};
    const int16_t parts[3] = {e.w1, e.w2, e.w3};
    for (int k = 0; k < 3; ++k) {
      const int16_t p = parts[k];
      if (p <= 0 || p >= kEnemyCount || Enemy[p].state != 1 || Enemy[p].kind != kinds[k]) continue;
      Enemy[p].hitpoint = 0;
      EnemyDie(p);
    }
  }
  e.explose1 = e.explose2 = e.explose3 = 0;
  e.w1 = e.w2 = e.w3 = e.w4 = 0;
  AddScore(e.score);
}
