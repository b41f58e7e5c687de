// Drawing the boss (its engine flame, its charge glow while an attack runs,
// then its frame) and the debris, normally or as the hit flash.
#include <algorithm>

#include "engine/graphics.h"
#include "engine/world.h"

namespace {

constexpr uint8_t kFlash = 240;

void put(int x, int y, int w, int h, const uint8_t* sprite, int16_t mode) {
  if (!sprite || h <= 0) return;
  if (mode == 1) DrawSilhouette(x, y, w, h, kFlash, sprite);
  else Draw(x, y, w, h, sprite);
}

void put_entry(int x, int y, int entry, int16_t mode) {
  put(x, y, SpriteTable.width[entry], SpriteTable.height[entry], SpriteTable.sprite[entry], mode);
}

// The boss's frames are drawn with its base frame's size, but never with more
// rows than the frame's own record holds.
int rows_of_boss_frame(const uint8_t* sprite, int h) {
  for (int i = 0; i <= 8; ++i) {
    if (SpriteTable.sprite[i] == sprite) return std::min<int>(h, SpriteTable.height[i]);
  }
  return h;
}

}  // namespace

void EnemyDefine::Put(int16_t m) {
  if (m != 0 && m != 1) return;
  if ((-width) / 2 >= x || x >= width / 2 + 320) return;
  if (kind != 0) {
    put(x, y, width, height, sprite, m);
    return;
  }
  put_entry(x + width / 3 + 5, y + 5, 12 + flame % 2, m);
  if (mode != kNone) put_entry(x - width / 4, y - 7, 24 + std::clamp<int>(hold / 4, 0, 2), m);
  put(x, y, width, rows_of_boss_frame(sprite, height), sprite, m);
}
