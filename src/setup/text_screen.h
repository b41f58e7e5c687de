// The setup program's text primitives over text memory (80 by 25 cells of
// character and attribute). Columns and rows count from 1; the cursor is the
// program's own, set with Locate and moved on by every character put.
#pragma once
#include <cstdint>

namespace setup {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kScreenBytes = kColumns * kRows * 2;

extern uint8_t* SCREEN;  // B800h:0000h
extern int16_t color;    // the attribute characters are put in

void Locate(int16_t x, int16_t y);
// One cell's attribute.
void attrib(int16_t x, int16_t y, uint8_t attribute);
void PutChar(uint8_t ch);
void PutChars(uint8_t ch, int16_t n);
void PutString(const char* s);
// A single-line box over columns x..x+w+1 and rows y..y+h+1, its inside
// blank; all in the attribute, which becomes the current one.
void PutWindow(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t attribute);
// The 29-cell bar from column 25 of a row: the current attribute on the
// given background, never blinking.
void PutCursor(int16_t y, uint8_t background);
// Spaces in light grey on black over the whole screen, the cursor home.
void Clear();

// BIOS cursor shapes.
inline constexpr uint16_t kHiddenCursor = 0x2020;
inline constexpr uint16_t kNormalCursor = 0x0607;
void SetCursorShape(uint16_t shape);

}  // namespace setup
