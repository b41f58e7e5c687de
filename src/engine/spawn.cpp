#include "engine/spawn.h"

#include "engine/world.h"
#include "stage5/enemy_math.h"

int16_t FreeEnemySlot() {
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    if (Enemy[i].state == 0) return i;
  }
  return -1;
}

int16_t _SetEnemy(int16_t x, int16_t y, int16_t kind, int16_t p1, int16_t p2, int16_t p3, int16_t p4,
                  int16_t p5) {
  const int16_t slot = FreeEnemySlot();
  if (slot < 0) return -1;
  EnemyDefine& e = Enemy[slot];
  e.state = 1;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.Init();
  const int entry = 12 * kind;
  if (SpriteTable.has(entry)) {
    e.sprite = SpriteTable.sprite[entry];
    e.width = SpriteTable.width[entry];
    e.height = SpriteTable.height[entry];
  }
  const int16_t p[5] = {p1, p2, p3, p4, p5};
  int16_t* w[5] = {&e.w1, &e.w2, &e.w3, &e.w4, &e.w5};
  for (int i = 0; i < 5; ++i) {
    if (p[i] != -1) *w[i] = p[i];
  }
  return slot;
}

bool PlaceDebris(int16_t x, int16_t y) {
  const int16_t slot = FreeEnemySlot();
  if (slot < 0) return false;
  EnemyDefine& e = Enemy[slot];
  e.x = x;
  e.y = y;
  e.state = 4;
  e.kind = 2;
  e.sprite = Explosion.sprite[0];
  e.width = Explosion.width[0];
  e.height = Explosion.height[0];
  e.Init();
  e.w1 = 0;
  return true;
}

bool DropItem(int16_t x, int16_t y) {
  for (ItemDefine& it : Item) {
    if (it.state != 0) continue;
    it.state = 1;
    it.kind = random(5);
    it.sprite = ItemTable.sprite[it.kind];
    it.width = ItemTable.width[it.kind];
    it.height = ItemTable.height[it.kind];
    it.x = x;
    it.y = y;
    return true;
  }
  return false;
}
