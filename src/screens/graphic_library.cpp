/*
 * Draws sprites centred on a point into 320x200 pictures and copies the back buffer to video
 * memory. Both classes go through put_centred, which places the rows and cuts them at the bottom,
 * while the rule passed in decides how a pixel is written. The first class leaves rows 0 to 3
 * undrawn and needs backBuffer set before Init. The compact one allocates its buffer in the
 * constructor and draws from row 0.
 */
#include "screens/graphic_library.h"

#include <cerrno>
#include <cstring>

#include "pc/farheap.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "qvaclass/blit.h"
#include "qvaclass/fatal.h"
#include "qvaclass/sprite_file.h"
#include "qvaclass/sprite_format.h"

namespace screens {

namespace {

// Only the loaders of the base are used, and they do not look at it.
constexpr qva::BufferLayout kLayout{kPictureBytes, 0};

uint8_t* vram() { return pc::MK_FP(0xA000, 0); }

// A sprite's h data rows centred on (x, y) into a 320x200 picture; rows above
// first_row are read and not drawn, and rows from 199 down are not read at
// all. A row may wrap into the next one, never out of the picture.
template <class Rule>
void put_centred(uint8_t* picture, int32_t first_row, int16_t x, int16_t y, int16_t w, int16_t h,
                 const uint8_t* data, Rule rule) {
  const qva::Canvas c{picture, kPictureBytes, kWidth, 0, kLastDrawnRow};
  // A 20x10 sprite at (160, 100) covers rows 95 to 104 and starts at column 150.
  const int32_t top = y - h / 2, left = x - w / 2;
  int32_t rows = h;
  // With 198 as the last drawn row, a top of 195 leaves 4 of 10 rows. A sprite wholly below gets a
  // count of 0 or less, and the loop does not run.
  if (top + rows > kLastDrawnRow + 1) rows = kLastDrawnRow + 1 - top;
  const uint8_t* end = qva::record_end(data);
  for (int32_t k = 0; k < rows; ++k) {
    const int32_t row = top + k;
    const int32_t start = row * kWidth + left;
    // Rows above first_row are walked too, because the walk is what finds where the next row's
    // data starts.
    data = qva::walk_row(data, end, [&](int32_t column, const uint8_t* pixels, int32_t n) {
      if (row >= first_row) qva::put_run(c, start + column, pixels, n, rule);
    });
  }
}

constexpr int32_t kFirstRow = 4;  // the full-screen build never draws rows 0..3
constexpr uint8_t kDarkFirst = 209, kDarkLast = 222;

}  // namespace

GraphicLibrary::GraphicLibrary() : DrawingBase(kLayout) {}

void GraphicLibrary::Init() {
  pitch = kWidth;
  screen = vram();
  // Init does not allocate the buffer; it only refuses to go on without one.
  if (!backBuffer) qva::fatal("Insufficient EMS Memory!!!");
}

void GraphicLibrary::PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* sprite,
                               uint8_t* destination) {
  put_centred(destination, kFirstRow, x, y, w, h, sprite, qva::Copy{});
}

void GraphicLibrary::LoadPaletteCondition(const char* name) {
  uint8_t rgb[qva::kPaletteBytes];
  qva::read_palette(name, rgb);
  for (int i = 0; i < 256; ++i) {
    pc::outportb(0x3C8, static_cast<uint8_t>(i));
    // Entries 209 to 222 are written as black whatever the file holds, so pixels in those colours
    // stay invisible under this palette.
    const bool dark = i >= kDarkFirst && i <= kDarkLast;
    for (int k = 0; k < 3; ++k)
      pc::outportb(0x3C9, dark ? 0 : static_cast<uint8_t>(rgb[3 * i + k] >> qva::kDacShift));
  }
}

// The copy ends with the last drawn row, so the screen below it keeps what it had.
void GraphicLibrary::Display() { std::memcpy(screen, backBuffer, (kLastDrawnRow + 1) * kWidth); }

void GraphicLibrary::PutSpriteSingle(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour,
                                     const uint8_t* sprite) {
  put_centred(backBuffer, kFirstRow, x, y, w, h, sprite, qva::Fill{colour});
}

void GraphicLibrary::PutSpriteSingle2Screen(int16_t x, int16_t y, int16_t w, int16_t h,
                                            uint8_t colour, const uint8_t* sprite) {
  // Goes straight to the screen without touching the back buffer, so the next Display paints over
  // it.
  put_centred(vram(), kFirstRow, x, y, w, h, sprite, qva::Fill{colour});
}

void GraphicLibrary::PutSpriteStencil(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t key,
                                      const uint8_t* sprite) {
  put_centred(backBuffer, kFirstRow, x, y, w, h, sprite, qva::Stencil{key});
}

namespace compact {

GraphicLibrary::GraphicLibrary() : DrawingBase(kLayout) {
  pitch = kWidth;
  screen = vram();
  backBuffer = static_cast<uint8_t*>(pc::farmalloc(kPictureBytes));
  if (!backBuffer) {
    errno = ENOMEM;
    qva::fatal("Insufficient EMS Memory!!!");
  }
  // Allocated memory has no defined content, and PutStarPixel takes 0 as empty background.
  std::memset(backBuffer, 0, kPictureBytes);
}

void GraphicLibrary::PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* sprite) {
  put_centred(backBuffer, 0, x, y, w, h, sprite, qva::Copy{});
}

void GraphicLibrary::PutStarPixel(int16_t x, int16_t y, uint8_t colour) {
  const int32_t at = y * kWidth + x;
  // This keeps the write inside the picture but does not check the column: x 320 on row 0 is the
  // first pixel of row 1.
  if (at < 0 || at >= kPictureBytes) return;
  uint8_t& under = backBuffer[at];
  // Colours 0 and 208 to 223 count as background, so stars pass behind sprites already drawn. A
  // star in a colour outside that range would block later ones at its pixel.
  if (under == 0 || (under >= 208 && under <= 223)) under = colour;
}

// Copies all 200 rows, unlike the Display above.
void GraphicLibrary::Display() { std::memcpy(screen, backBuffer, kPictureBytes); }

}  // namespace compact

}  // namespace screens
