// Stage 1's restart search: back to the last restart marker at or before the
// saved position, the back and scenery layers following in whole columns.
#include "engine/state_record.h"

void RestartSearch(const uint8_t* map, int32_t size, int32_t& enemy, int32_t& back, int32_t& star) {
  if (enemy > size) enemy = size;  // the search starts inside the map
  while (enemy > 0) {
    if (HasRestartMarker(map, size, enemy)) break;
    enemy -= 24;
    if (back > 0) back -= 9;
    if (star > 0) star -= 20;
    if (enemy % 24 != 0) enemy += 12;
    const int32_t q = enemy / 24;
    back = q > back / 9 ? (q - 8) * 9 : q * 9;
    star = q > back / 9 ? (q - 9) * 20 : q * 20;
  }
}
