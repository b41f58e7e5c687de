// Drawing an enemy, normally, cloaked, or as its hit flash.
#include <algorithm>

#include "engine/graphics.h"
#include "engine/world.h"

namespace {

constexpr uint8_t kFlash = 240;

enum class Look { kPlain, kFlash, kCloaked };

// A frame shown with its row's first-frame size draws no more rows than its
// own record holds.
int16_t rows_of(const uint8_t* sprite, int16_t h) {
  for (int i = 0; i < SpriteSet<240>::kCount; ++i) {
    if (SpriteTable.sprite[i] == sprite) return std::min(h, SpriteTable.height[i]);
  }
  return h;
}

void put(int x, int y, int w, int h, const uint8_t* sprite, Look look) {
  if (!sprite) return;
  const auto X = static_cast<int16_t>(x), Y = static_cast<int16_t>(y), W = static_cast<int16_t>(w),
             H = static_cast<int16_t>(rows_of(sprite, static_cast<int16_t>(h)) - 1);
  switch (look) {
    case Look::kPlain: GR.PutSprite(X, Y, W, H, sprite); break;
    case Look::kFlash: GR.PutSpriteSingle(X, Y, W, H, kFlash, sprite); break;
    case Look::kCloaked: GR.PutSpriteH(X, Y, W, H, sprite); break;
  }
}

void put_entry(int x, int y, int entry, Look look) {
  put(x, y, SpriteTable.width[entry], SpriteTable.height[entry], SpriteTable.sprite[entry], look);
}

// The ships' three hull slices of row r, each tested on its own.
void slices(const EnemyDefine& e, int r, Look look) {
  const int a = 12 * r;
  const int w0 = SpriteTable.width[a], w1 = SpriteTable.width[a + 1], w2 = SpriteTable.width[a + 2];
  if (e.x - w0 > (-w0) / 2) put_entry(e.x - w0 + 1, e.y, a, look);
  if ((-w1) / 2 < e.x && e.x < w1 / 2 + 320) put_entry(e.x, e.y, a + 1, look);
  if (e.x + w2 < w2 / 2 + 320) put_entry(e.x + w2 - 1, e.y, a + 2, look);
}

// The boss's three parts stacked, top to bottom, with no visibility test.
void stacked(const EnemyDefine& e, Look look) {
  const int a = 12 * 13;
  put_entry(e.x, e.y - SpriteTable.height[a] + 1, a, look);
  put_entry(e.x, e.y, a + 1, look);
  put_entry(e.x, e.y + SpriteTable.height[a + 2] - 1, a + 2, look);
}

bool visible(const EnemyDefine& e) { return (-e.width) / 2 < e.x && e.x < e.width / 2 + 320; }

bool cloaked(const EnemyDefine& e) { return (e.kind == 6 || e.kind == 7) && e.w5 != 0 && e.w6 != 1; }

}  // namespace

void EnemyDefine::Put(int16_t mode) {
  if (mode != 0 && mode != 1) return;
  Look look = mode == 1 ? Look::kFlash : Look::kPlain;
  switch (kind) {
    case 0: case 1: slices(*this, kind, look); return;
    case 20: stacked(*this, look); return;
    default: break;
  }
  if (look == Look::kPlain && cloaked(*this)) look = Look::kCloaked;
  if (visible(*this)) put(x, y, width, height, sprite, look);
}
