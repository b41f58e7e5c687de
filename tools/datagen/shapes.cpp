#include "shapes.h"

#include "font.h"
#include "sprite_writer.h"

namespace datagen {

Image block(int w, int h, int16_t colour) {
  Image p(w, h, static_cast<int16_t>(colour + 3));
  if (w > 2 && h > 2) p.fill_rect(1, 1, w - 2, h - 2, colour);
  return p;
}

Image ball(int w, int h, int16_t colour) {
  Image p(w, h);
  const double rx = w / 2.0, ry = h / 2.0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
      const double d = dx * dx + dy * dy;
      if (d <= 1.0) p.set(x, y, static_cast<int16_t>(d < 0.3 ? colour + 4 : colour));
    }
  }
  return p;
}

void shade_lit(Image& p, const Holds& holds, int16_t band, int shades) {
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (!holds(x, y)) continue;
      const double t = 1.0 - static_cast<double>(y) / p.height();
      int level = 3 + static_cast<int>(t * (shades - 7));
      if (!holds(x, y - 1) || !holds(x - 1, y)) level = shades - 2;
      else if (!holds(x, y + 1) || !holds(x + 1, y)) level = 1;
      p.set(x, y, static_cast<int16_t>(band + level));
    }
  }
}

bool inside_oval(int x, int y, double cx, double cy, double rx, double ry) {
  const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

Image words(std::string_view text, int16_t colour, int16_t box) {
  const int w = static_cast<int>(text.size()) * (kGlyphWidth + 1) + 1;
  Image p(w, kGlyphHeight + 2, box);
  for (size_t i = 0; i < text.size(); ++i) {
    draw_glyph(p, 1 + static_cast<int>(i) * (kGlyphWidth + 1), 1, text[i], colour);
  }
  return p;
}

void SpriteFile::add(const Image& picture, int width_byte) {
  append(bytes_, sprite_record(picture, width_byte == 0 ? picture.width() : width_byte));
  ++count_;
}

}  // namespace datagen
