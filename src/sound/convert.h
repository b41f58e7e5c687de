// Conversions of the players' floating-point results to the game's integers:
// truncation toward zero, and a value the integer cannot hold (or no number at
// all, from a damaged file) saturates instead of being undefined.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace sound {

template <typename Int>
Int truncate_to(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (v <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(v);
}

// One game-clock tick in seconds: 8192 / 1193182.
inline constexpr double kTickSeconds = 0.0068656866524749;

}  // namespace sound
