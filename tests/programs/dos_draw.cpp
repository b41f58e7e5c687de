// A child of a chain: draws into video memory in whatever mode the parent left,
// marks each key it reads with a band at the row of the time it came, and after
// half a second exits with 7.
#include <cstring>

#include "pc/context.h"
#include "pc/keyboard.h"
#include "pc/memory.h"

int main() {
  uint8_t* screen = pc::MK_FP(0xA000, 0);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) screen[y * 320 + x] = static_cast<uint8_t>(x + y);
  pc::Timebase& tb = pc::ctx().timebase;
  const uint64_t start = tb.now();
  const uint64_t end = start + pc::ms_to_clocks(500);
  while (tb.now() < end) {
    while (pc::bioskey(1)) {
      const int key = pc::bioskey(0);
      const uint64_t row = pc::clocks_to_ms(tb.now() - start) * 200 / 500;
      memset(screen + row * 320, (key >> 8) & 0xFF, 320 * 4);
    }
    tb.idle();
  }
  return 7;
}
