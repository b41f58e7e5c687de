// Drawing stage 2's enemies: bottom-up when flipped, the fortress in two
// halves, and the nests a second time over the others.
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

namespace {

constexpr uint8_t kFlash = 240;
constexpr int R = Tables::kRowLength;

void put(int x, int y, int w, int h, uint8_t flip, const uint8_t* sprite, int16_t mode) {
  if (!sprite) return;
  const auto X = static_cast<int16_t>(x), Y = static_cast<int16_t>(y), W = static_cast<int16_t>(w),
             H = static_cast<int16_t>(h - 1);
  if (mode == 0) GR.PutSprite(X, Y, W, H, flip, sprite);
  else GR.PutSpriteSingle(X, Y, W, H, kFlash, flip, sprite);
}

void half(int x, int y, int entry, int16_t mode) {
  put(x, y, SpriteTable.width[entry], SpriteTable.height[entry], 0, SpriteTable.sprite[entry], mode);
}

bool nest(const EnemyDefine& e) { return e.kind == 5 || e.kind == 11; }

// A nest updates its hit points only in its second drawing, so that a hit
// flashes in both.
void draw(EnemyDefine& e, bool keep_hitpoints) {
  if (e.hitpoint != e.oldhitpoint) {
    e.Put(1);
    if (!keep_hitpoints) e.oldhitpoint = e.hitpoint;
  } else {
    e.Put(0);
  }
}

template <class Pick>
void pass(Pick pick) {
  for (EnemyDefine& e : Enemy) {
    if (pick(e)) draw(e, nest(e));
  }
  for (EnemyDefine& e : Enemy) {
    if (pick(e) && nest(e)) draw(e, false);
  }
}

}  // namespace

void EnemyDefine::Put(int16_t mode) {
  if (mode != 0 && mode != 1) return;
  if (kind == 14 && (state == 1 || (state == 4 && w2 <= 28))) {
    const int f = w5 >= 0 && w5 <= 2 ? w5 : 0;
    if (x - width >= -79) half(x - width / 2, y, 10 * R + 2 * f, mode);
    if (x + width < 380) half(x + width / 2, y, 10 * R + 2 * f + 1, mode);
    return;
  }
  if (mode == 0) {
    if (x >= width + 320 || x <= -width) return;
    put(x, y, width, height, static_cast<uint8_t>(flip != 0), sprite, 0);
  } else {
    const bool boss = kind >= 20 && kind <= 23;
    put(x, y, width, height, static_cast<uint8_t>(!boss && flip != 0), sprite, 1);
  }
}

void SpriteEnemy() {
  pass([](const EnemyDefine& e) { return e.state == 1; });
}

void SpriteEnemy2() {
  pass([](const EnemyDefine& e) { return e.state != 0 && e.state != 1 && e.kind != 30; });
}

void EnemySpecial() {}
