// The score is the game's 32-bit register: every sum wraps in two's
// complement, as the game's own additions did, with no undefined overflow.
#pragma once
#include <cstdint>

#include "engine/world.h"

inline int32_t WrapAdd32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Adds an enemy's points (a 16-bit score is passed sign-extended).
inline void AddScore(int32_t points) { SCORE = WrapAdd32(SCORE, points); }
