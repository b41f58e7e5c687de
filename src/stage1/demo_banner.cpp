// The replay banner: a strip of three pieces at the top and the logo below.
#include "engine/graphics.h"
#include "pc/farheap.h"
#include "stage1/demo.h"

namespace {

struct Piece {
  uint8_t* data = nullptr;
  int16_t w = 0, h = 0;
};

Piece left, middle, right, logo;

void load(Piece& p) { p.data = GR.LoadCompQVA(nullptr, p.w, p.h); }

void put(const Piece& p, int x, int y, int rows) {
  if (p.data && rows > 0)
    GR.PutSprite(static_cast<int16_t>(x), static_cast<int16_t>(y), p.w, static_cast<int16_t>(rows), p.data);
}

}  // namespace

void LoadDemoBanner() {
  GR.OpenCompQVA("bgstr.qva");
  load(left);
  load(middle);
  load(right);
  GR.CloseCompQVA();
  GR.OpenCompQVA("dmlg.qva");
  load(logo);
  Piece unused;
  load(unused);
  pc::farfree(unused.data);
  GR.CloseCompQVA();
}

void PutDemoBanner() {
  put(left, 162 - left.w / 2 - middle.w / 2, 30, left.h - 1);
  put(middle, 160, 30, middle.h - 1);
  put(right, 160 + middle.w / 2 + right.w / 2, 30, right.h - 1);
  put(logo, 160, 124, 10);
}
