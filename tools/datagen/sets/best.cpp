// The high-score table's files: "bestfont.qva" (54 glyphs: the new row's
// digits in gold, the stored rows' in ice, a blank place, the letters, the
// '.', the cursor, the stage marks, the row separators and the heading) and
// its palette "best.cpt", whose entries 208..222 are the stars' colours. No
// glyph uses colour 0 or 208..223, which the stars may draw over.
#include <cmath>
#include <string>

#include "datasets.h"
#include "lettering.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int16_t kOutline = 1;
constexpr Ramp kGold{16, 16}, kIce{32, 16}, kHeading{48, 16}, kGreen{64, 16}, kSilver{80, 16};
constexpr int kCellW = 12, kCellH = 16;  // a letter's cell: lettering at scale 2

Bytes palette() {
  Palette p;
  p.set(kOutline, Rgb{12, 12, 40});
  p.ramp(16, 16, Rgb{252, 248, 180}, Rgb{220, 100, 0});   // the new row: gold
  p.ramp(32, 16, Rgb{220, 244, 252}, Rgb{40, 120, 220});  // stored digits: ice
  p.ramp(48, 16, Rgb{252, 220, 252}, Rgb{140, 40, 200});  // the heading: pink to violet
  p.ramp(64, 16, Rgb{200, 252, 160}, Rgb{24, 140, 40});   // stage marks: green
  p.ramp(80, 16, Rgb{252, 252, 252}, Rgb{120, 128, 150}); // names: silver
  p.ramp(208, 15, Rgb{252, 252, 252}, Rgb{40, 48, 96});   // stars: white, fading to far blue
  return p.bytes();
}

Image cell() { return Image(kCellW, kCellH); }

Image dot() {
  Image p = cell();
  p.fill_rect(4, 11, 3, 3, kSilver.at(4, 16));
  outline(p, kOutline);
  return p;
}

Image cursor() {
  Image p = cell();
  p.fill_rect(1, 13, 10, 2, kGold.first);
  return p;
}

Image diamond(int w, int h, Ramp ramp) {
  Image p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = std::abs(x - (w - 1) / 2.0) / ((w + 1) / 2.0);
      const double dy = std::abs(y - (h - 1) / 2.0) / ((h + 1) / 2.0);
      if (dx + dy <= 1.0) p.set(x, y, ramp.at(y, h));
    }
  return p;
}

// A five-pointed star, the all-clear mark.
Image star_mark() {
  constexpr int kSize = 17;
  Image p(kSize + 2, kSize + 2);
  constexpr double kPi = 3.14159265358979;
  const double c = (kSize + 1) / 2.0, outer = kSize / 2.0, inner = outer * 0.45;
  for (int y = 0; y < kSize + 2; ++y)
    for (int x = 0; x < kSize + 2; ++x) {
      const double dx = x - c, dy = y - c;
      const double a = std::atan2(dx, -dy) + kPi;  // from straight up
      const double sector = std::fmod(a, 2 * kPi / 5) / (2 * kPi / 5);  // 0..1 from one point to the next
      const double reach = inner + (outer - inner) * std::abs(1 - 2 * sector);
      if (std::hypot(dx, dy) <= reach) p.set(x, y, kGold.at(y, kSize + 2));
    }
  outline(p, kOutline);
  return p;
}

// A small arrow pointing right.
Image separator(Ramp ramp) {
  Image p(7, 9);
  for (int y = 0; y < 9; ++y) {
    const int reach = 4 - std::abs(y - 4);
    for (int x = 0; x <= reach; ++x) p.set(x + 1, y, ramp.at(x, 6));
  }
  return p;
}

}  // namespace

bool best_files(const Folder& out) {
  SpriteFile f;
  for (Ramp set : {kGold, kIce})
    for (char c = '0'; c <= '9'; ++c) f.add(lettering(std::string(1, c), 2, set, kOutline));
  f.add(cell());
  for (char c = 'A'; c <= 'Z'; ++c) f.add(lettering(std::string(1, c), 2, kSilver, kOutline));
  f.add(dot());
  f.add(cursor());
  f.add(diamond(5, 7, kGreen));
  f.add(star_mark());
  f.add(separator(kIce));
  f.add(separator(kGold));
  f.add(lettering("HIGH SCORES", 3, kHeading, kOutline));
  return out.write("bestfont.qva", f.bytes()) && out.write("best.cpt", palette());
}

}  // namespace datagen
