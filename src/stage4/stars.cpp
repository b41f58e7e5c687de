// The endless star field: four bands of star slots, the front ones drawn last.
#include "engine/world.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

namespace {

struct Band {
  int first, last;
};
constexpr Band kBands[4] = {{0, 19}, {20, 34}, {35, 44}, {45, 49}};

BackDefine* free_star(int band) {
  for (int i = kBands[band].first; i <= kBands[band].last; ++i) {
    if (Star[i].state == 0) return &Star[i];
  }
  return nullptr;
}

// Reads the star record at scrollx; false when its band byte jams the layer.
bool read_star() {
  const uint8_t* rec = mapstar + scrollx;
  const uint8_t band = rec[3];
  if (rec[0] != 255) {
    if (band > 3) return false;
    // A record naming no sprite of the table makes no star.
    BackDefine* s = StarTable.has(rec[1]) && StarTable.sprite[rec[1]] ? free_star(band) : nullptr;
    if (s) LightStar(*s, rec);
  }
  scrollx += 4;
  return true;
}

}  // namespace

void StarScroll() {
  if (ScrollSpeed == 0) {
    scrollstop = 1;
    return;
  }
  if (scrollx >= datasize || scrollx < 0) scrollx = 0;
  MoveStars();
  const int32_t c = scrollx2++;
  if (c != 32 / ScrollSpeed - 1) return;
  scrollx2 = 0;
  for (int i = 0; i < 5 && scrollx + 4 <= datasize; ++i) {
    if (!read_star()) break;
  }
}
