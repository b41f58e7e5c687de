// Drawing stage 1's enemies: a hit shows the enemy in the flash colour for one
// frame, except the rock and its fragments.
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

void EnemyDefine::Put(int16_t mode) {
  if (!sprite) return;
  const auto rows = static_cast<int16_t>(height - 1);
  if (mode == 0)
    GR.PutSprite(x, y, width, rows, sprite);
  else if (mode == 1)
    GR.PutSpriteSingle(x, y, width, rows, 240, sprite);
}

void SpriteEnemy() {
  for (int i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 0) continue;
    if (e.hitpoint == e.oldhitpoint || (e.kind >= 3 && e.kind <= 8)) {
      e.Put(0);
    } else {
      e.Put(1);
      e.oldhitpoint = e.hitpoint;
    }
  }
}
