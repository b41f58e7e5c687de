/*
 * Turns the script record at enemy_scrollx into a live enemy. AppearEnemy works out entry points
 * just off screen from the sprite's size, and Appear claims a slot through TakeSlot and positions
 * it. Init runs only after kind, size and position are set. The script cursor moves on success
 * alone, so a full pool leaves the record to be tried again.
 */
#include "stage5/appear.h"

#include "engine/world.h"
#include "stage5/layers.h"
#include "stage5/script.h"

EnemyDefine* TakeSlot(int16_t k) {
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state != 0) continue;
    e.kind = k;
    e.ownslot = i;
    e.state = 1;
    const int entry = 12 * PatternAddressNumber[k];
    e.sprite = SpriteTable.sprite[entry];
    e.width = SpriteTable.width[entry];
    e.height = SpriteTable.height[entry];
    return &e;
  }
  return nullptr;
}

bool Appear(const EntryPoints& at, EnemyDefine** placed) {
  const uint8_t* rec = mapenemy + enemy_scrollx;
  EnemyDefine* e = TakeSlot(rec[2]);
  if (!e) return false;
  const int16_t c = rec[1];
  switch (rec[0]) {
    case 1: e->x = static_cast<int16_t>(c + 32); e->y = at.top_y; break;
    case 2: e->x = at.right_x; e->y = c; break;
    case 3: e->x = static_cast<int16_t>(c + 32); e->y = at.bottom_y; break;
    default: e->x = at.left_x; e->y = c; break;
  }
  e->Init();
  enemy_scrollx += 3;
  if (placed) *placed = e;
  return true;
}

void AppearEnemy() {
  // With h 20 and w 32 the entry points are y -10, x 352, y 154 and x -32.
  const int16_t h = SpriteTable.height[12 * PatternAddressNumber[mapenemy[enemy_scrollx + 2]]];
  const int16_t w = SpriteTable.width[12 * PatternAddressNumber[mapenemy[enemy_scrollx + 2]]];
  Appear({static_cast<int16_t>((-h) / 2), static_cast<int16_t>(w + 320), static_cast<int16_t>(h / 2 + 144),
          static_cast<int16_t>(-w)});
}

