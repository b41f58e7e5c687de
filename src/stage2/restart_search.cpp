// Stage 2's restart search: back to the last restart marker at or before the
// saved position, the back layer following in whole columns from 0.
#include "engine/state_record.h"

void RestartSearch(const uint8_t* map, int32_t size, int32_t& enemy, int32_t& back, int32_t& star) {
  int32_t s = enemy;
  while (s > 0) {
    if (HasRestartMarker(map, size, s)) break;
    s -= 24;
    if (s % 24 != 0) s += 12;
    back = (s / 24) * 9;
    star = (s / 24) * 20;
  }
  enemy = s;
}
