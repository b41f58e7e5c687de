#include "lettering.h"

#include <vector>

#include "font.h"

namespace datagen {

void draw_big_glyph(Image& picture, int x, int y, char c, int scale, Ramp ramp) {
  Image cell(kGlyphWidth, kGlyphHeight);
  draw_glyph(cell, 0, 0, c, 1);
  const int rows = kGlyphHeight * scale;
  for (int gy = 0; gy < kGlyphHeight; ++gy)
    for (int gx = 0; gx < kGlyphWidth; ++gx) {
      if (cell.at(gx, gy) == kClear) continue;
      for (int sy = 0; sy < scale; ++sy)
        picture.fill_rect(x + gx * scale, y + gy * scale + sy, scale, 1, ramp.at(gy * scale + sy, rows));
    }
}

void outline(Image& picture, int16_t colour) {
  std::vector<std::pair<int, int>> ring;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.at(x, y) != kClear) continue;
      bool beside = false;
      for (int dy = -1; dy <= 1 && !beside; ++dy)
        for (int dx = -1; dx <= 1 && !beside; ++dx) {
          const int nx = x + dx, ny = y + dy;
          beside = nx >= 0 && ny >= 0 && nx < picture.width() && ny < picture.height() &&
                   picture.at(nx, ny) != kClear && picture.at(nx, ny) != colour;
        }
      if (beside) ring.emplace_back(x, y);
    }
  for (const auto& [x, y] : ring) picture.set(x, y, colour);
}

int lettering_width(std::string_view text, int scale) {
  return static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale - scale + 2;
}

Image lettering(std::string_view text, int scale, Ramp ramp, int16_t outline_colour) {
  Image p(lettering_width(text, scale), kGlyphHeight * scale + 2);
  for (size_t i = 0; i < text.size(); ++i)
    draw_big_glyph(p, 1 + static_cast<int>(i) * (kGlyphWidth + 1) * scale, 1, text[i], scale, ramp);
  outline(p, outline_colour);
  return p;
}

}  // namespace datagen
