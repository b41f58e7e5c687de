#include "lettering.h"

#include <vector>

#include "font.h"

namespace datagen {

// Big blocks get their outer corners cut (where neither side nor the
// diagonal has a neighbour), so that large letters look rounded, not stepped.
void draw_big_glyph(Image& picture, int x, int y, char c, int scale, Ramp ramp) {
  Image cell(kGlyphWidth, kGlyphHeight);
  draw_glyph(cell, 0, 0, c, 1);
  const auto set = [&](int gx, int gy) {
    return gx >= 0 && gy >= 0 && gx < kGlyphWidth && gy < kGlyphHeight && cell.at(gx, gy) != kClear;
  };
  const int rows = kGlyphHeight * scale, cut = scale >= 4 ? scale / 2 : 0;
  for (int gy = 0; gy < kGlyphHeight; ++gy)
    for (int gx = 0; gx < kGlyphWidth; ++gx) {
      if (!set(gx, gy)) continue;
      for (int sy = 0; sy < scale; ++sy)
        for (int sx = 0; sx < scale; ++sx) {
          const int dx = sx < scale / 2 ? -1 : 1, dy = sy < scale / 2 ? -1 : 1;
          const int from_x = dx < 0 ? sx : scale - 1 - sx, from_y = dy < 0 ? sy : scale - 1 - sy;
          if (from_x + from_y < cut && !set(gx + dx, gy) && !set(gx, gy + dy) && !set(gx + dx, gy + dy)) continue;
          picture.set(x + gx * scale + sx, y + gy * scale + sy, ramp.at(gy * scale + sy, rows));
        }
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
