#include "stage5/enemy_math.h"

#include "pc/runtime.h"

int16_t random(int16_t n) { return static_cast<int16_t>(static_cast<int32_t>(n) * pc::rand() / 32768); }

int16_t abs(int16_t v) { return v < 0 ? static_cast<int16_t>(-v) : v; }

int16_t DirectionSector(float dx, float dy) {
  constexpr float kSteep = 1.7321f, kFlat = 0.5773f;
  const float e = dy / dx;
  if (dx > 0) {
    if (e > kSteep) return 1;
    if (e > kFlat) return 2;
    if (e >= -kFlat) return 3;
    if (e >= -kSteep) return 4;
    return 5;
  }
  if (e > kSteep) return 5;
  if (e > kFlat) return 6;
  if (e > -kFlat) return 7;
  if (e > -kSteep) return 8;
  return 1;
}
