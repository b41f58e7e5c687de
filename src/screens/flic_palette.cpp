// The FLI player's palette stage and its DAC and retrace access.
#include <algorithm>

#include "pc/context.h"
#include "pc/ports.h"
#include "screens/flic.h"
#include "screens/palette.h"

namespace flic {

namespace {

constexpr uint16_t kReadIndex = 0x3C7, kWriteIndex = 0x3C8, kData = 0x3C9, kStatus = 0x3DA;
constexpr uint8_t kRetrace = 0x08;

bool inside(int i, int16_t first, int16_t last) { return first <= i && i <= last; }

// Level 256 keeps the colour, 0 gives the target.
int blend(int16_t level, int colour, int target) { return (level * colour + (256 - level) * target) >> 8; }

// The entry whose base colour entry i shows: the cycle range turns by the
// shift (either way round).
int source_of(const PaletteStage& s, int i) {
  // Passing this test also proves first <= last, so the span is at least 1 and the modulo has a
  // valid divisor.
  if (!inside(i, s.cycleFirst, s.cycleLast)) return i;
  const int span = s.cycleLast - s.cycleFirst + 1;
  // The second modulo lifts a negative remainder back into the range. With entries 10 to 13 and
  // shift -1, entry 10 gives -1, then 3, and shows the colour of entry 13.
  const int turned = ((s.cycleShift + i - s.cycleFirst) % span + span) % span;
  const int source = s.cycleFirst + turned;
  // A cycle range may reach outside the table; an entry that would read from there shows its own
  // colour.
  return source >= 0 && source < 256 ? source : i;
}

}  // namespace

void ResetPaletteEffect(PaletteStage& s) {
  std::fill(std::begin(s.fadeColour), std::end(s.fadeColour), uint8_t{0});
  s.fadeLevel = 256;
  s.saturationLevel = 256;
  s.cycleShift = 0;
  s.fadeFirst = s.saturationFirst = s.cycleFirst = 0;
  s.fadeLast = s.saturationLast = s.cycleLast = 255;
}

// The cycle picks the base colour, then the fade and then the desaturation work on it, so the grey
// comes from the faded colour. Both ranges go by the entry shown, not by its source. The base is
// left as it was, so neutral levels bring the colours back.
void StagePalette(const PaletteStage& s, uint8_t dac[768]) {
  for (int i = 0; i < 256; ++i) {
    const uint8_t* base = s.base[source_of(s, i)];
    int c[3] = {base[0], base[1], base[2]};
    if (inside(i, s.fadeFirst, s.fadeLast))
      for (int k = 0; k < 3; ++k) c[k] = blend(s.fadeLevel, c[k], s.fadeColour[k]);
    if (inside(i, s.saturationFirst, s.saturationLast)) {
      // Red, green and blue weigh 3, 6 and 1 tenths: (200, 100, 50) gives grey 125.
      const int grey = (3 * c[0] + 6 * c[1] + c[2]) / 10;
      for (int& v : c) v = blend(s.saturationLevel, v, grey);
    }
    // Levels outside 0 to 256 can overshoot, hence the clamp; 255 becomes the DAC's 63.
    for (int k = 0; k < 3; ++k) dac[3 * i + k] = static_cast<uint8_t>(std::clamp(c[k], 0, 255) / 4);
  }
}

void ApplyPalette(Flic& f, bool wait) {
  StagePalette(f.stage, f.dac);
  for (int16_t block = 0; block < 256; block = static_cast<int16_t>(block + 64)) {
    if (wait) WaitRetrace();
    WriteDACBlock(f.dac, block, 64);
  }
}

void CapturePalette(Flic& f) {
  // With neutral effects the next ApplyPalette writes back what was read: 63 is kept as 252, and
  // 252 / 4 is 63 again.
  ResetPaletteEffect(f.stage);
  ReadDACBlock(f.dac, 0, 256);
  for (int i = 0; i < 256; ++i)
    for (int k = 0; k < 3; ++k) f.stage.base[i][k] = static_cast<uint8_t>(f.dac[3 * i + k] * 4);
}

// The DAC moves to the next entry after three data bytes, so the index is set once. The image
// counts from entry 0: first = 64 starts at image[192].
void WriteDACBlock(const uint8_t* image, int16_t first, int16_t count) {
  pc::outportb(kWriteIndex, static_cast<uint8_t>(first));
  for (int i = 3 * first; i < 3 * (first + count); ++i) pc::outportb(kData, image[i]);
}

void ReadDACBlock(uint8_t* image, int16_t first, int16_t count) {
  pc::outportb(kReadIndex, static_cast<uint8_t>(first));
  for (int i = 3 * first; i < 3 * (first + count); ++i) image[i] = pc::inportb(kData);
}

// A retrace already under way is waited out first; otherwise a late call would return with little
// of it left.
void WaitRetrace() {
  while (pc::inportb(kStatus) & kRetrace) pc::ctx().timebase.idle();
  while (!(pc::inportb(kStatus) & kRetrace)) pc::ctx().timebase.idle();
}

// Takes no Flic, so a player's stage and image keep their colours for a later ApplyPalette.
void FadeOutPalette() {
  screens::ReadPalette();
  screens::FadeToBlack();
}

}  // namespace flic
