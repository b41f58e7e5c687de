// Stage 1's enemy module: debris, drawing and the shared steps of the movers.
#pragma once
#include <cstdint>

#include "engine/world.h"

// Fragments of a destroyed rock (kind 3) or of its large fragment (kind 4).
void EnemyDebris(int16_t i);

// What every mover does for a dying enemy: it scrolls and explodes.
inline void DyingStep(EnemyDefine& e) {
  e.x = static_cast<int16_t>(e.x - ScrollSpeed);
  e.Explose1();
}

inline void Scroll(EnemyDefine& e) { e.x = static_cast<int16_t>(e.x - ScrollSpeed); }

// Every n frames by counter c: true once in n frames.
inline bool Every(int16_t& c, int n) {
  if (c++ > n - 2) {
    c = 0;
    return true;
  }
  return false;
}
