// The generator's own small font: 5x7 glyphs of the digits and the capital
// letters, for numbers and words on the generated screens.
#pragma once

#include "image.h"

namespace datagen {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Draws character c ('0'..'9', 'A'..'Z'; anything else draws nothing) with
// its top-left corner at (x, y).
void draw_glyph(Image& picture, int x, int y, char c, int16_t colour);

}  // namespace datagen
