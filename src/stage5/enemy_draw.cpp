// Drawing an enemy, normally or as its hit flash.
#include "engine/graphics.h"
#include "engine/world.h"

namespace {

constexpr uint8_t kFlash = 240;

void put(int x, int y, int w, int h, const uint8_t* sprite, bool flash, bool flip) {
  if (!sprite) return;
  const auto X = static_cast<int16_t>(x), Y = static_cast<int16_t>(y), W = static_cast<int16_t>(w),
             H = static_cast<int16_t>(h - 1);
  if (flash && flip) GR.PutSpriteSingle(X, Y, W, H, kFlash, 1, sprite);
  else if (flash) GR.PutSpriteSingle(X, Y, W, H, kFlash, sprite);
  else if (flip) GR.PutSprite(X, Y, W, H, 1, sprite);
  else GR.PutSprite(X, Y, W, H, sprite);
}

// The battleship's three hull slices, each given its width and height minus one
// (put takes the height and passes it less one).
void battleship(const EnemyDefine& e, bool flash) {
  const SpriteSet<240>& t = SpriteTable;
  const int w0 = t.width[0], w1 = t.width[1], w2 = t.width[2];
  if (e.x - w0 > (-w0) / 2) put(e.x - w0 + 1, e.y, w0 - 1, t.height[0], t.sprite[0], flash, false);
  if ((-w1) / 2 < e.x && e.x < w1 / 2 + 320) put(e.x, e.y, w1 - 1, t.height[1], t.sprite[1], flash, false);
  if (e.x + w2 < w2 / 2 + 320) put(e.x + w2 - 1, e.y, w2 - 1, t.height[2], t.sprite[2], flash, false);
}

}  // namespace

void EnemyDefine::Put(int16_t mode) {
  if (mode != 0 && mode != 1) return;
  const bool flash = mode == 1;
  switch (kind) {
    case 0: battleship(*this, flash); return;
    case 7: case 10: put(x, y, width, height, sprite, flash, true); return;
    case 13:
      if (!flash && drawflag != 0) {
        if (sprite) GR.PutSpriteH(x, y, width, static_cast<int16_t>(height - 1), sprite);
        return;
      }
      break;
    case 14: case 15: case 16: put(x, y, width, height, sprite, false, false); return;
    case 21: put(x + w7, y + w8, width, height, sprite, flash, false); return;
    default: break;
  }
  put(x, y, width, height, sprite, flash, false);
}
