// "digit.qva": the filler and the digits 0..9 that the drawing objects load
// for the numbers of the status area. Each is an opaque cell, so a number
// drawn over another leaves nothing of it; the width byte is one more than
// the cell, since places stand width - 1 apart.
#include "datasets.h"
#include "font.h"
#include "palette_design.h"
#include "sprite_writer.h"

namespace datagen {

namespace {
constexpr int kCellWidth = kGlyphWidth + 1;
constexpr int16_t kCellColour = 0;
}  // namespace

bool library_files(const Folder& out) {
  Bytes file;
  append(file, sprite_record(Image(kCellWidth, kGlyphHeight, kCellColour), kCellWidth + 1));
  for (char c = '0'; c <= '9'; ++c) {
    Image cell(kCellWidth, kGlyphHeight, kCellColour);
    draw_glyph(cell, 0, 0, c, kDigitColour);
    append(file, sprite_record(cell, kCellWidth + 1));
  }
  return out.write("digit.qva", file);
}

}  // namespace datagen
