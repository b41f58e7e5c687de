// The high-score table's glyphs: the 54 records of "bestfont.qva" and the
// ways they are drawn (numbers, names, the name being typed).
#pragma once
#include <cstdint>

#include "screens/graphic_library.h"

inline constexpr int kGlyphs = 54;

// Glyph numbers.
inline constexpr int16_t kNewDigits = 0, kStoredDigits = 10, kBlankPlace = 20, kFirstLetter = 21;
inline constexpr int16_t kDotGlyph = 47, kCursorGlyph = 48, kStageMark = 49, kAllClearMark = 50;
inline constexpr int16_t kStoredSeparator = 51, kNewSeparator = 52, kHeading = 53;
// A name character c is glyph c - 44; '.' is stored as 91.
inline constexpr int kCharacterBase = 44;

class FontTable {
 public:
  // Loads the glyphs; a missing or short file ends the program.
  explicit FontTable(screens::compact::GraphicLibrary& gr);

  uint8_t* glyph[kGlyphs] = {};
  int16_t width[kGlyphs] = {}, height[kGlyphs] = {};

  // Glyph n centred at (x, y).
  void PutGlyph(int16_t x, int16_t y, int16_t n);
  void PutLetter(int16_t x, int16_t y, uint8_t c);
  // A cell the size of glyph 47 set to colour 0.
  void ClearGlyph(int16_t x, int16_t y);
  // Up to the ending 0: a space clears a cell; a byte with no glyph leaves a
  // blank cell.
  void PutText(int16_t x, int16_t y, const char* text);
  // Right-aligned in places cells; leading zeros, and 0 itself, are blank.
  void PutNumber(int16_t x, int16_t y, int32_t value, int16_t places, int16_t set);
  // The player types up to max letters into name (a space-filled buffer of
  // max + 1) until Enter is held.
  void InputName(int16_t x, int16_t y, char* name, int16_t max);

 private:
  screens::compact::GraphicLibrary& gr_;
};
