/*
 * Loads the high-score glyphs once and draws text, numbers and a name being typed into the back
 * buffer. Text moves right and numbers move left by the width of each glyph drawn. InputName shows
 * its own changes; after the other methods the caller has to call Display.
 */
#include "screens/font_table.h"

#include <cstring>

#include "qvaclass/keyboard.h"
#include "screens/best_screen.h"

namespace {
constexpr uint8_t kEnter = 0x1C;
constexpr int16_t kBackspaceKey = 1;
}  // namespace

FontTable::FontTable(screens::compact::GraphicLibrary& gr) : gr_(gr) {
  gr_.OpenCompQVA("bestfont.qva");
  for (int i = 0; i < kGlyphs; ++i) glyph[i] = gr_.LoadCompQVA(nullptr, width[i], height[i]);
  gr_.CloseCompQVA();
}

void FontTable::PutGlyph(int16_t x, int16_t y, int16_t n) {
  gr_.PutSprite(x, y, width[n], static_cast<int16_t>(height[n] - 1), glyph[n]);
}

void FontTable::PutLetter(int16_t x, int16_t y, uint8_t c) {
  // 'A' is 65 and so glyph 21. There is no range check here; PutText makes it before calling.
  PutGlyph(x, y, static_cast<int16_t>(c - kCharacterBase));
}

void FontTable::ClearGlyph(int16_t x, int16_t y) {
  const int32_t w = width[kDotGlyph], h = height[kDotGlyph];
  const int32_t left = x - w / 2 - 1, top = y - h / 2;
  // Both ends are included, so the cell is one pixel wider and higher than the glyph.
  for (int32_t row = top; row <= top + h; ++row) {
    if (row < 0 || row >= screens::kRows) continue;
    for (int32_t col = left; col <= left + w; ++col)
      if (col >= 0 && col < screens::kWidth) gr_.backBuffer[row * screens::kWidth + col] = 0;
  }
}

void FontTable::PutText(int16_t x, int16_t y, const char* text) {
  for (; *text; ++text) {
    const auto c = static_cast<uint8_t>(*text);
    const int n = c - kCharacterBase;
    if (c == ' ' || n < 0 || n >= kGlyphs) {
      ClearGlyph(x, y);
      x = static_cast<int16_t>(x + width[kDotGlyph]);
    } else {
      PutLetter(x, y, c);
      x = static_cast<int16_t>(x + width[n]);
    }
  }
}

void FontTable::PutNumber(int16_t x, int16_t y, int32_t value, int16_t places, int16_t set) {
  // Digits are drawn from the units leftward. 305 in 5 places with set 1 draws glyphs 15, 10 and
  // 13, then two blanks; the inner zero shows because value is still 30 at that point.
  x = static_cast<int16_t>(x + places * width[kBlankPlace]);
  for (int16_t p = 0; p < places; ++p) {
    const int16_t n = value > 0 ? static_cast<int16_t>(value % 10 + 10 * set) : kBlankPlace;
    PutGlyph(x, y, n);
    x = static_cast<int16_t>(x - width[n]);
    value /= 10;
  }
}

void FontTable::InputName(int16_t x, int16_t y, char* name, int16_t max) {
  PutGlyph(x, y, kCursorGlyph);
  gr_.Display();
  int16_t c = 0;
  do {
    WaitKeyAnimated();
    const int16_t key = ReadNameKey();
    // Clears the key just read so that the next turn does not take it again. Enter is looked up in
    // _KS, which this leaves alone.
    std::memset(_KE, 0, sizeof _KE);
    const bool letter = key >= kFirstLetter && key <= kDotGlyph;
    if (key == kBackspaceKey && c > 0) --c;
    if (letter && c < max) name[c++] = static_cast<char>(key + kCharacterBase);
    if (key == kBackspaceKey || letter) {
      name[c] = 0;
      // The blanks wipe a deleted letter and the old cursor, so they must cover as many cells as
      // max.
      PutText(x, y, "   ");
      PutText(x, y, name);
      if (c < max) PutGlyph(static_cast<int16_t>(x + c * width[kFirstLetter]), y, kCursorGlyph);
      gr_.Display();
    }
  } while (!_KS[kEnter]);
}
