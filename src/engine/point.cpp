#include "engine/collide.h"
#include "engine/world.h"

int16_t Point(int16_t x, int16_t y, int16_t lo, int16_t hi) {
  const int bx = x + 40, by = y + 16;
  if (!PlayBuffer || bx < 0 || bx >= 400 || by < 0 || by >= 160) return lo <= 0 && 0 <= hi;
  const int c = PlayBuffer[by * 400 + bx];
  return c >= lo && c <= hi;
}
