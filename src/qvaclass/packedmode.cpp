#include "qvaclass/packedmode.h"

#include <cstdlib>
#include <utility>

#include "pc/ports.h"

PACKEDMODE::PACKEDMODE() : qva::DrawingBase(kLayout) { LoadDigits(); }

void PACKEDMODE::Init() { InitBuffer(kEmpty, true); }

void PACKEDMODE::PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t flip,
                           const uint8_t* data) {
  qva::put_centred(BackCanvas(), x, y, w, h, flip == 1, data, qva::Copy{});
}

void PACKEDMODE::PutSpriteSingle(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour,
                                 uint8_t flip, const uint8_t* data) {
  qva::put_centred(BackCanvas(), x, y, w, h, flip == 1, data, qva::Fill{colour});
}

void PACKEDMODE::PutSpriteH(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* data) {
  qva::put_displaced(BackCanvas(), x, y, w, h, data);
}

// Along the longer axis, one point per step; ties go along x.
void PACKEDMODE::Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  const qva::Canvas c = BackCanvas();
  const auto plot = [&](int32_t x, int32_t y) {
    const int32_t at = c.origin + y * c.stride + x;
    if (at >= 0 && at < c.size) c.base[at] = colour;
  };
  if (x1 == x2 && y1 == y2) {
    plot(x1, y1);
    return;
  }
  if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
    if (x2 < x1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    for (int32_t x = x1; x <= x2; ++x) plot(x, y1 + (x - x1) * (y2 - y1) / (x2 - x1));
  } else {
    if (y2 < y1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    for (int32_t y = y1; y <= y2; ++y) plot(x1 + (y - y1) * (x2 - x1) / (y2 - y1), y);
  }
}

void FadeOut() {
  uint8_t dac[768];
  pc::outportb(0x3C7, 0);
  for (uint8_t& v : dac) v = pc::inportb(0x3C9);
  pc::outportb(0x3C8, 0);
  for (int n = 100; n >= 1; --n)
    for (const uint8_t v : dac) pc::outportb(0x3C9, static_cast<uint8_t>(v * n / 100));
}
