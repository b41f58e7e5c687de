// Big lettering for the presentation screens: the generator's font blown up,
// each letter shaded top to bottom through a colour ramp and ringed by a dark
// outline, so that words read as a title does.
#pragma once
#include <cstdint>
#include <string_view>

#include "image.h"

namespace datagen {

// count palette entries from first, dark to light or light to dark.
struct Ramp {
  int16_t first;
  int16_t count;
  int16_t at(int i, int of) const { return static_cast<int16_t>(first + i * count / (of > 0 ? of : 1)); }
};

// Pixels of the font's glyph for c ('0'..'9', 'A'..'Z'), scale x scale each,
// with the top-left corner at (x, y); each row's colour comes from the ramp.
void draw_big_glyph(Image& picture, int x, int y, char c, int scale, Ramp ramp);
// Every clear pixel beside a drawn one (8 neighbours) takes colour.
void outline(Image& picture, int16_t colour);
// The text in big letters, one outline pixel around it; spaces are gaps.
Image lettering(std::string_view text, int scale, Ramp ramp, int16_t outline_colour);
// The width lettering(text, scale, ...) has.
int lettering_width(std::string_view text, int scale);

}  // namespace datagen
