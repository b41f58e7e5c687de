#include "engine/state_record.h"

namespace {

// One step of four script records, which matches one back-tile column and
// ten star records at stage 4's constant speed.
constexpr int32_t kStep = 12;

bool has_marker(const uint8_t* map, int32_t size, int32_t at) {
  for (int32_t p = at; p < at + kStep; p += 3) {
    if (p >= 0 && p + 3 <= size && map[p + 2] == 30) return true;
  }
  return false;
}

}  // namespace

void RestartSearch(const uint8_t* map, int32_t size, int32_t& enemy, int32_t& back, int32_t& star) {
  int32_t p = enemy;
  while (p > 0) {
    if (has_marker(map, size, p)) break;
    p -= kStep;
    if (p < 0) p = 0;
    back = (p / kStep) * 9;
    star = (p / kStep) * 40;
  }
  enemy = p;
}
