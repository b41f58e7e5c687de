/*
 * Shares 7 volume steps between the sides by distance from column 160: column 50 gives {6, 1},
 * while 140 to 180 gets 7 on both.
 */
#include "stage2/beam_volume.h"

Volumes BeamVolumes(int16_t x) {
  if (x < 140) {
    const auto q = static_cast<int16_t>((160 - x) / 100);
    return {static_cast<int16_t>(7 - q), q};
  }
  if (x > 180) {
    const auto q = static_cast<int16_t>((x - 160) / 100);
    return {q, static_cast<int16_t>(7 - q)};
  }
  return {7, 7};
}
