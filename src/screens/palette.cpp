/*
 * Drives the VGA DAC through its ports: the index is written once, then the data port takes red,
 * green and blue in turn and moves on by itself. The fades scale the copy that ReadPalette fills,
 * so it has to run first.
 */
#include "screens/palette.h"

#include "pc/ports.h"

namespace screens {

PaletteCopy Palette;

namespace {

constexpr uint16_t kReadIndex = 0x3C7, kWriteIndex = 0x3C8, kData = 0x3C9;

// Every entry of the copy scaled by step / 100, from write index 0.
void write_scaled(int step) {
  pc::outportb(kWriteIndex, 0);
  for (int c = 0; c < 256; ++c) {
    // Integer division rounds down: 63 becomes 31 at step 50 and 0 at step 1.
    pc::outportb(kData, static_cast<uint8_t>(Palette.red[c] * step / 100));
    pc::outportb(kData, static_cast<uint8_t>(Palette.green[c] * step / 100));
    pc::outportb(kData, static_cast<uint8_t>(Palette.blue[c] * step / 100));
  }
}

}  // namespace

void SetBlack() {
  pc::outportb(kWriteIndex, 0);
  for (int i = 0; i < 768; ++i) pc::outportb(kData, 0);
}

void ReadPalette() {
  pc::outportb(kReadIndex, 0);
  for (int c = 0; c < 256; ++c) {
    Palette.red[c] = pc::inportb(kData);
    Palette.green[c] = pc::inportb(kData);
    Palette.blue[c] = pc::inportb(kData);
  }
}

void FadeFromBlack() {
  for (int i = 0; i <= 100; ++i) write_scaled(i);
}

void WriteScaled(int step) { write_scaled(step); }

void FadeToBlack() {
  for (int n = 100; n >= 1; --n) write_scaled(n);
}

}  // namespace screens
