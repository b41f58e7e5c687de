// The ending's files: "staffnm.qva" (the staff cards 0..11, the emblem in two
// colourings as records 12 and 13, the closing card 14), its palette
// "ending.cpt". Its stars are stage 1's ("star1.qva", written by stage 1's set).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datasets.h"
#include "lettering.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int16_t kOutline = 1;
constexpr Ramp kGold{16, 16}, kIce{32, 16}, kFlame{48, 16}, kFrost{64, 16};

// The program draws a card's rows from screen column -5; a card's text is
// centred on screen column 160.
constexpr int kCentre = 165;
constexpr int kLineGap = 6;
constexpr int kEmblemBottom = 84;  // card 11's text starts below the emblem

Bytes palette() {
  Palette p;
  p.set(kOutline, Rgb{10, 10, 36});
  p.ramp(16, 16, Rgb{252, 244, 176}, Rgb{216, 112, 8});   // role titles: gold
  p.ramp(32, 16, Rgb{232, 248, 252}, Rgb{72, 132, 216});  // names: ice
  p.ramp(48, 16, Rgb{252, 236, 120}, Rgb{176, 24, 16});   // the emblem, bright
  p.ramp(64, 16, Rgb{160, 200, 252}, Rgb{24, 40, 120});   // the emblem, dim
  p.ramp(113, 15, Rgb{252, 252, 252}, Rgb{48, 64, 128});  // stars
  return p.bytes();
}

struct Line {
  std::string text;
  int scale;
  Ramp ramp;
};

// The lines one under another, each centred, top_margin clear rows first.
Image card(const std::vector<Line>& lines, int top_margin = 0) {
  std::vector<Image> pictures;
  int height = top_margin, half = 0;
  for (const Line& l : lines) {
    pictures.push_back(lettering(l.text, l.scale, l.ramp, kOutline));
    height += pictures.back().height() + kLineGap;
    half = std::max(half, pictures.back().width() / 2 + 1);
  }
  Image p(kCentre + half, height - kLineGap);
  int y = top_margin;
  for (const Image& text : pictures) {
    const int x0 = kCentre - text.width() / 2;
    for (int ty = 0; ty < text.height(); ++ty)
      for (int tx = 0; tx < text.width(); ++tx) p.set(x0 + tx, y + ty, text.at(tx, ty));
    y += text.height() + kLineGap;
  }
  return p;
}

Image role(const std::string& title, std::initializer_list<const char*> names, int top_margin = 0) {
  std::vector<Line> lines = {{title, 2, kGold}};
  for (const char* n : names) lines.push_back({n, 2, kIce});
  return card(lines, top_margin);
}

// Where card 11 rests: the first y below 99 of h/2 + 200, 196, ...; its top
// row then is y - (h - 1) / 2 (its record is one row taller than the picture).
int rest_top(int picture_height) {
  const int h = picture_height + 1;
  int y = h / 2 + 200;
  while (y >= 99) y -= 4;
  return y - (h - 1) / 2;
}

// Card 11 is taller: a clear band above its text keeps it under the emblem.
Image tall_card() {
  const auto lines = [](int margin) {
    return role("SPECIAL THANKS", {"NAME 12", "NAME 13", "NAME 14", "NAME 15"}, margin);
  };
  int margin = 0;
  while (rest_top(lines(margin).height()) + margin <= kEmblemBottom) margin += 2;
  return lines(margin);
}

// A winged diamond with a star at its heart, in the ramp's colours.
Image emblem(Ramp ramp) {
  constexpr int kW = 96, kH = 44;
  Image p(kW, kH);
  const double cx = (kW - 1) / 2.0, cy = (kH - 1) / 2.0;
  // The wings: feathers on every other row, shorter towards the top and bottom.
  for (int y = 6; y < kH - 6; y += 2) {
    const int reach = 46 - std::abs(y - static_cast<int>(cy)) * 3;
    for (int i = 0; i < reach; ++i) {
      const int16_t c = ramp.at(8 + i * 8 / std::max(reach, 1), 16);
      p.set(static_cast<int>(cx) - 10 - i, y, c);
      p.set(static_cast<int>(cx) + 11 + i, y, c);
    }
  }
  // The diamond, lit from the top.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double d = std::abs(x - cx) / 16.0 + std::abs(y - cy) / 22.0;
      if (d <= 1.0) p.set(x, y, ramp.at(y * 12 / kH + (d > 0.8 ? 4 : 0), 16));
    }
  // Its heart: a small bright star.
  for (int y = -4; y <= 4; ++y)
    for (int x = -4; x <= 4; ++x)
      if (std::abs(x) + std::abs(y) <= 4 && (x == 0 || y == 0 || std::abs(x) + std::abs(y) <= 2))
        p.set(static_cast<int>(cx) + x, static_cast<int>(cy) + y, ramp.first);
  outline(p, kOutline);
  return p;
}

Bytes staff_cards() {
  SpriteFile f;
  f.add(role("PRODUCER", {"NAME 01"}));
  f.add(role("DIRECTOR", {"NAME 02"}));
  f.add(role("GAME DESIGN", {"NAME 03"}));
  f.add(role("MAIN PROGRAM", {"NAME 04"}));
  f.add(role("ENEMY PROGRAM", {"NAME 05"}));
  f.add(role("GRAPHICS", {"NAME 06"}));
  f.add(role("STAGE DESIGN", {"NAME 07"}));
  f.add(role("MUSIC", {"NAME 08"}));
  f.add(role("SOUND EFFECTS", {"NAME 09"}));
  f.add(role("ANIMATION", {"NAME 10"}));
  f.add(role("TEST PLAY", {"NAME 11"}));
  f.add(tall_card());
  f.add(emblem(kFlame));
  f.add(emblem(kFrost));
  f.add(card({{"THE END", 3, kGold}, {"THANK YOU FOR PLAYING", 1, kIce}}));
  return f.bytes();
}

}  // namespace

bool ending_files(const Folder& out) {
  return out.write("staffnm.qva", staff_cards()) && out.write("ending.cpt", palette());
}

}  // namespace datagen
