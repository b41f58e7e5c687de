// A fortress's or a big ship's parts, whose slots it keeps: each still alive
// and of the kind its link names dies with it; a slot freed and taken by
// another enemy is left alone.
#pragma once
#include <cstdint>

#include "engine/collide.h"
#include "engine/world.h"

inline void KillLinkedParts(const int16_t (&links)[3], const int16_t (&kinds)[3]) {
  for (int k = 0; k < 3; ++k) {
    const int16_t p = links[k];
    if (p <= 0 || p >= kEnemyCount || Enemy[p].state != 1 || Enemy[p].kind != kinds[k]) continue;
    Enemy[p].hitpoint = 0;
    EnemyDie(p);
  }
}
