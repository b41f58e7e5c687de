// Stage 2's star layer: it stops for good at its end or the first time the
// scroll stands, and never starts over.
#include "engine/world.h"
#include "stage2/script.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

namespace {

// The star slots of bands 1, 2 and 3.
constexpr int kBandFirst[3] = {0, 20, 35}, kBandLast[3] = {19, 34, 49};

// Reads the record at scrollx; false when the layer stays on it (a band byte
// outside 1..3).
bool read_star() {
  const uint8_t* rec = mapstar + scrollx;
  const uint8_t band = rec[3];
  if (rec[0] != 255) {
    if (band < 1 || band > 3) return false;
    // A record of an entry the table lacks or left empty makes no star.
    const int n = rec[1];
    if (StarTable.has(n) && StarTable.sprite[n]) {
      if (BackDefine* s = FreeStar(kBandFirst[band - 1], kBandLast[band - 1])) LightStar(*s, rec);
    }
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
  MoveStars();
  // A count at or past its target reads, so a faster speed never stalls it.
  if (scrollx2++ < 16 / ScrollSpeed - 1) return;
  scrollx2 = 0;
  for (int i = 0; i < 5 && scrollx + 4 <= datasize; ++i) {
    if (!read_star()) break;
  }
}
