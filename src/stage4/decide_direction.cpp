#include <cstdlib>

#include "stage5/enemy_math.h"

// A vector more than 50 times as tall as it is wide counts as vertical.
int16_t DecideDirection(float dx, float dy) {
  const int32_t a = std::abs(static_cast<int32_t>(dx * 50)), b = std::abs(static_cast<int32_t>(dy));
  if (a <= b || dx == 0) return dy > 0 ? 1 : 5;
  return DirectionSector(dx, dy);
}
