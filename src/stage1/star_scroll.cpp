// Stage 1's scenery layer: objects drift one pixel a frame and the layer
// stops for good at its end or when the scroll stands.
#include "engine/world.h"
#include "stage1/setup.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

namespace {

struct Band {
  int first, last;
};
constexpr Band kBands[3] = {{0, 19}, {20, 34}, {35, 49}};

BackDefine* free_object(int band) {
  for (int i = kBands[band - 1].first; i <= kBands[band - 1].last; ++i) {
    if (Star[i].state == 0) return &Star[i];
  }
  return nullptr;
}

// Takes the record at scrollx; false when the layer stays on it.
bool take_record() {
  if (scrollx + 4 > datasize) return false;
  const uint8_t* rec = mapstar + scrollx;
  const uint8_t band = rec[3];
  if (rec[0] != 255 && rec[1] < StarTable.kCount) {
    if (band < 1 || band > 3) return false;
    if (BackDefine* s = free_object(band)) LightStar(*s, rec);
  }
  scrollx += 4;
  return true;
}

}  // namespace

void StarScroll() {
  if (scrollx >= datasize || ScrollSpeed == 0) {
    scrollstop = 1;
    return;
  }
  for (BackDefine& s : Star) {
    if (s.state == 0) continue;
    s.x = static_cast<int16_t>(s.x - 1);
    if (s.x < -60) s.state = 0;
  }
  const int32_t c = scrollx2++;
  if (c <= 16 / ScrollSpeed - 2) return;
  scrollx2 = 0;
  for (int i = 0; i < 5; ++i) {
    if (!take_record()) break;
  }
}
