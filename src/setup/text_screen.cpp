/*
 * Writes characters and attributes straight into text memory, at a cursor and in a colour that the
 * functions share. Locate sets the position, PutWindow and Clear set the colour, and the Put
 * functions use both. The BIOS is called only for the visible cursor.
 */
#include "setup/text_screen.h"

#include "pc/cpu.h"
#include "pc/memory.h"

namespace setup {

namespace {

constexpr int16_t kBarColumn = 25;
constexpr int16_t kBarWidth = 29;

// Code page 437's single-line box.
constexpr uint8_t kTopLeft = 218, kTopRight = 191, kBottomLeft = 192, kBottomRight = 217;
constexpr uint8_t kHorizontal = 196, kVertical = 179;

int16_t cursor_x = 1, cursor_y = 1;

// Each cell takes two bytes, the character first: column 80 of row 25 lies at offset 3998. Nothing
// checks the range.
uint8_t* cell(int16_t x, int16_t y) { return SCREEN + ((y - 1) * kColumns + (x - 1)) * 2; }

void video_call(uint8_t function, uint16_t cx, uint16_t dx) {
  pc::REGS r{};
  r.h.ah = function;
  r.x.cx = cx;
  r.x.dx = dx;
  pc::int86(0x10, &r, &r);
}

}  // namespace

uint8_t* SCREEN = pc::MK_FP(0xB800, 0);
int16_t color = 0x07;

void Locate(int16_t x, int16_t y) {
  cursor_x = x;
  cursor_y = y;
}

void attrib(int16_t x, int16_t y, uint8_t attribute) { cell(x, y)[1] = attribute; }

// The cursor does not wrap at column 80, so each new row needs its own Locate.
void PutChar(uint8_t ch) {
  uint8_t* c = cell(cursor_x, cursor_y);
  c[0] = ch;
  c[1] = static_cast<uint8_t>(color);
  ++cursor_x;
}

void PutChars(uint8_t ch, int16_t n) {
  for (int16_t i = 0; i < n; ++i) PutChar(ch);
}

void PutString(const char* s) {
  while (*s) PutChar(static_cast<uint8_t>(*s++));
}

void PutWindow(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t attribute) {
  color = attribute;
  Locate(x, y);
  PutChar(kTopLeft);
  PutChars(kHorizontal, w);
  PutChar(kTopRight);
  for (int16_t row = y + 1; row <= y + h; ++row) {
    Locate(x, row);
    PutChar(kVertical);
    PutChars(' ', w);
    PutChar(kVertical);
  }
  Locate(x, static_cast<int16_t>(y + h + 1));
  PutChar(kBottomLeft);
  PutChars(kHorizontal, w);
  PutChar(kBottomRight);
}

void PutCursor(int16_t y, uint8_t background) {
  // The background is ORed into the one color already holds: with color 1Bh, 12 gives 5Bh and 1
  // gives 1Bh again. The mask clears the blink bit.
  const uint8_t attribute = static_cast<uint8_t>((color | background << 4) & 0x7F);
  for (int16_t x = kBarColumn; x < kBarColumn + kBarWidth; ++x) attrib(x, y, attribute);
}

void Clear() {
  color = 0x07;
  for (int i = 0; i < kScreenBytes; i += 2) {
    SCREEN[i] = ' ';
    SCREEN[i + 1] = static_cast<uint8_t>(color);
  }
  Locate(1, 1);
  video_call(0x02, 0, 0);  // the BIOS cursor to the top left, page 0
}

void SetCursorShape(uint16_t shape) { video_call(0x01, shape, 0); }

}  // namespace setup
