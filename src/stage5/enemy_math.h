// The enemy module's helpers, used by every module of a stage program.
#pragma once
#include <cstdint>

// n x r / 32768 with r the library's pseudo-random number 0..32767.
int16_t random(int16_t n);
int16_t abs(int16_t v);
// One of eight directions (1 up, clockwise) from a vector with dy counted upward.
int16_t DecideDirection(float dx, float dy);
// The sector of a vector with dx not 0, by its slope dy / dx.
int16_t DirectionSector(float dx, float dy);
