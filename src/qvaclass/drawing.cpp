#include "qvaclass/drawing.h"

#include <algorithm>
#include <cstring>

#include "pc/farheap.h"
#include "pc/memory.h"
#include "pc/regs.h"
#include "pc/cpu.h"
#include "qvaclass/fatal.h"
#include "qvaclass/sprite_file.h"

namespace qva {

namespace {

void set_mode(uint8_t mode) {
  pc::REGS r{};
  r.h.ah = 0x00;
  r.h.al = mode;
  pc::int86(0x10, &r, &r);
}

Canvas status_canvas(uint8_t* base) {
  return Canvas{base, kWindowBytes, kScreenWidth, 0, kStatusRows - 2};
}

}  // namespace

void DrawingBase::OpenCompQVA(const char* name) {
  compFile = open_data(name);
  compName_ = name;
}

uint8_t* DrawingBase::LoadCompQVA(uint8_t*, int16_t& width, int16_t& height) {
  return read_record(compFile, compName_.c_str(), width, height);
}

void DrawingBase::CloseCompQVA() {
  std::fclose(compFile);
  compFile = nullptr;
}

uint8_t* DrawingBase::LoadQVA(const char* name, uint8_t*, int16_t& width, int16_t& height) {
  FILE* f = open_data(name);
  uint8_t* block = read_record(f, name, width, height);
  std::fclose(f);
  return block;
}

void DrawingBase::LoadPalette(const char* name) { load_palette(name); }

void DrawingBase::LoadDigits() {
  OpenCompQVA("digit.qva");
  for (int i = 0; i < kDigitSprites; ++i)
    digitSprite[i] = LoadCompQVA(nullptr, digitWidth[i], digitHeight[i]);
  CloseCompQVA();
}

void DrawingBase::InitGraphic() { set_mode(0x13); }
void DrawingBase::InitText() { set_mode(0x03); }

void DrawingBase::InitBuffer(uint8_t colour, bool to_text) {
  pitch = kPitch;
  screen = pc::MK_FP(0xA000, 0);
  if (!backBuffer) {
    if (to_text) InitText();
    fatal("Insufficient EMS Memory!!!");
  }
  std::memset(backBuffer, colour, static_cast<size_t>(layout_->size));
}

void DrawingBase::InitHelp() {
  windowBuffer = static_cast<uint8_t*>(pc::farcalloc(kWindowBytes, 1));
  if (!windowBuffer) fatal("Out of Memory!!!");
}

void DrawingBase::Display() {
  for (int32_t row = 0; row < kPlayRows; ++row)
    std::memcpy(screen + row * kScreenWidth, backBuffer + layout_->origin + row * kPitch,
                kScreenWidth);
}

void DrawingBase::DisplayWindow() {
  std::memcpy(screen + kStatusStart, windowBuffer, (kStatusRows - 1) * kScreenWidth);
}

void DrawingBase::RestoreBack(int16_t x, int16_t y, int16_t w, int16_t h) {
  for (int32_t row = 0; row < h; ++row) {
    const int32_t at = x + (y + row) * pitch;
    const int32_t lo = std::max(at, 0), hi = std::min(at + w, layout_->size);
    if (lo < hi) std::memset(backBuffer + lo, 0, static_cast<size_t>(hi - lo));
  }
}

// Right-aligned, least significant digit first; places left of the number
// get the filler, sprite 0, and every place is w0 - 1 columns wide.
void DrawingBase::PutDigit(int16_t x, int16_t y, int32_t value, int16_t count) {
  for (int16_t i = 0; i < count; ++i) {
    const int s = value > 0 ? value % 10 + 1 : 0;
    const auto column = static_cast<int16_t>(x + (count - i) * (digitWidth[0] - 1));
    PutSprite2Window(column, y, static_cast<int16_t>(digitHeight[s] - 1), digitSprite[s]);
    value /= 10;
  }
}

Canvas DrawingBase::BackCanvas() const {
  return Canvas{backBuffer, layout_->size, kPitch, layout_->origin, kPlayRows - 1};
}

void DrawingBase::PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* data) {
  put_centred(BackCanvas(), x, y, w, h, false, data, Copy{});
}

void DrawingBase::PutSpriteSingle(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour,
                                  const uint8_t* data) {
  put_centred(BackCanvas(), x, y, w, h, false, data, Fill{colour});
}

void DrawingBase::PutSpriteSingle2Screen(int16_t x, int16_t y, int16_t w, int16_t h,
                                         uint8_t colour, const uint8_t* data) {
  const Canvas c{screen, kScreenBytes, kScreenWidth, 0, kPlayRows - 1};
  put_centred(c, x, y, w, h, false, data, Fill{colour});
}

void DrawingBase::PutSpriteStencil(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t key,
                                   const uint8_t* data) {
  put_centred(BackCanvas(), x, y, w, h, false, data, Stencil{key});
}

void DrawingBase::PutSpriteStencilGroup(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t lo,
                                        uint8_t hi, const uint8_t* data) {
  put_centred(BackCanvas(), x, y, w, h, false, data,
              StencilGroup{static_cast<int8_t>(lo), static_cast<int8_t>(hi)});
}

void DrawingBase::PutSprite2Window(int16_t x, int16_t y, int16_t rows, const uint8_t* data) {
  put_cornered(status_canvas(screen + kStatusStart), x, y, rows, data, Copy{});
}

void DrawingBase::PutSpriteHelp(int16_t x, int16_t y, int16_t rows, const uint8_t* data) {
  put_cornered(status_canvas(windowBuffer), x, y, rows, data, Copy{});
}

}  // namespace qva
