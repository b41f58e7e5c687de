// The full-screen programs' palette helpers: the whole DAC black, a copy of
// it read back, and fades between black and that copy.
#pragma once
#include <cstdint>

namespace screens {

// 6-bit DAC values of the 256 entries, as ReadPalette found them.
struct PaletteCopy {
  uint8_t red[256];
  uint8_t green[256];
  uint8_t blue[256];
};
extern PaletteCopy Palette;

// All 256 entries black, from write index 0.
void SetBlack();
// The DAC's 256 entries into Palette, from read index 0.
void ReadPalette();
// 101 steps from black up to Palette, without a pause between them.
void FadeFromBlack();
// One step of a fade: every entry of Palette times step / 100, from write
// index 0.
void WriteScaled(int step);
// 100 steps from Palette down to 1/100 of it (black for 6-bit values), without
// a pause between them and without a last all-zero write.
void FadeToBlack();

}  // namespace screens
