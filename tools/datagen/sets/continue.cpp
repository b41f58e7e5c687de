// The continue screen's files: "continue.qva" (the ten big digits, the
// heading in three parts, the status label, the two halves of GAME OVER, the
// credit plates for 0..6) and its palette "continue.cpt".
#include <cstdlib>
#include <string>

#include "datasets.h"
#include "lettering.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int16_t kOutline = 1, kPlateRim = 2, kPlate = 3;
constexpr Ramp kGold{16, 16}, kIce{32, 16}, kFire{48, 16}, kSilver{64, 16}, kGreen{80, 16};

Bytes palette() {
  Palette p;
  p.set(kOutline, Rgb{8, 8, 28});
  p.set(kPlateRim, Rgb{120, 132, 160});
  p.set(kPlate, Rgb{20, 24, 44});
  p.ramp(16, 16, Rgb{252, 248, 200}, Rgb{200, 88, 0});    // the digits: pale gold to deep orange
  p.ramp(32, 16, Rgb{224, 248, 252}, Rgb{24, 72, 200});   // the heading: ice to deep blue
  p.ramp(48, 16, Rgb{252, 240, 96}, Rgb{160, 0, 0});      // game over: yellow through red
  p.ramp(64, 16, Rgb{252, 252, 252}, Rgb{96, 104, 128});  // the label
  p.ramp(80, 16, Rgb{200, 252, 200}, Rgb{0, 120, 40});    // the credit digits
  return p.bytes();
}

// Speed lines tapering away from the heading, on the side given.
Image wing(bool left) {
  constexpr int kW = 44, kH = 17;
  Image p(kW, kH);
  for (int r = 0; r < kH; r += 2) {
    const int length = kW - std::abs(r - kH / 2) * 5;
    for (int i = 0; i < length; ++i) {
      const int x = left ? kW - 1 - i : i;
      p.set(x, r, kIce.at(i, kW));
    }
  }
  return p;
}

// A framed plate with text in the middle.
Image plate(int w, int h, const Image& text) {
  Image p = block(w, h, kPlate);
  p.fill_rect(0, 0, w, 1, kPlateRim);
  p.fill_rect(0, h - 1, w, 1, kPlateRim);
  p.fill_rect(0, 0, 1, h, kPlateRim);
  p.fill_rect(w - 1, 0, 1, h, kPlateRim);
  const int x0 = (w - text.width()) / 2, y0 = (h - text.height()) / 2;
  for (int y = 0; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x)
      if (text.at(x, y) != kClear) p.set(x0 + x, y0 + y, text.at(x, y));
  return p;
}

// The word with clear columns on its inner side, so the halves meet with a gap.
Image half(std::string_view word, bool first) {
  const Image text = lettering(word, 5, kFire, kOutline);
  constexpr int kGap = 6;
  Image p(text.width() + kGap, text.height());
  const int x0 = first ? 0 : kGap;
  for (int y = 0; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x) p.set(x0 + x, y, text.at(x, y));
  return p;
}

}  // namespace

bool continue_files(const Folder& out) {
  SpriteFile f;
  for (char c = '0'; c <= '9'; ++c) f.add(lettering(std::string(1, c), 10, kGold, kOutline));
  f.add(wing(true));
  f.add(lettering("CONTINUE", 3, kIce, kOutline));
  f.add(wing(false));
  f.add(plate(60, 13, lettering("CREDITS", 1, kSilver, kOutline)));
  f.add(half("GAME", true));
  f.add(half("OVER", false));
  for (char c = '0'; c <= '6'; ++c) f.add(plate(20, 26, lettering(std::string(1, c), 3, kGreen, kOutline)));
  return out.write("continue.qva", f.bytes()) && out.write("continue.cpt", palette());
}

}  // namespace datagen
