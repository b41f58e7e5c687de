#include "stage5/enemy_math.h"

int16_t DecideDirection(float dx, float dy) {
  if (dx == 0) return dy > 0 ? 1 : 5;
  return DirectionSector(dx, dy);
}
