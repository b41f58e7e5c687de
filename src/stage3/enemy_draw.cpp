// Drawing stage 3's enemies: bottom-up when flipped, only near the play area;
// the darts are drawn with the dying enemies, over the others.
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

void EnemyDefine::Put(int16_t mode) {
  if (!sprite || x <= -width / 2 || x >= width / 2 + 320) return;
  const auto rows = static_cast<int16_t>(height - 1);
  const auto f = static_cast<uint8_t>(flip != 0);
  if (mode == 0)
    GR.PutSprite(x, y, width, rows, f, sprite);
  else if (mode == 1)
    GR.PutSpriteSingle(x, y, width, rows, 240, f, sprite);
}

namespace {

// The hit flash: the shape in the flash colour when the hit points changed.
void put_enemy(EnemyDefine& e) {
  const bool hit = e.hitpoint != e.oldhitpoint;
  e.Put(hit ? 1 : 0);
  e.oldhitpoint = e.hitpoint;
}

}  // namespace

void SpriteEnemy() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == 1 && e.kind != 10) put_enemy(e);
  }
}

void SpriteEnemy2() {
  for (EnemyDefine& e : Enemy) {
    if ((e.state != 0 && e.state != 1) || (e.state == 1 && e.kind == 10)) put_enemy(e);
  }
}
