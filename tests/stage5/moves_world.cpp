#include "moves_world.h"

#include "engine/spawn.h"
#include "stage5/behaviours.h"
#include "stage5/layers.h"

namespace test {

void Moves::SetUp() {
  World::SetUp();
  Player.x = 30;
  Player.y = 60;
  Player.width = 32;
  Player.height = 16;
  ScrollSpeed = 2;
}

EnemyDefine& Moves::place(int16_t kind, int16_t x, int16_t y) {
  const int16_t slot = FreeEnemySlot();
  EnemyDefine& e = Enemy[slot];
  e.state = 1;
  e.kind = kind;
  e.ownslot = slot;
  const int entry = kind < 22 ? 12 * PatternAddressNumber[kind] : 0;
  e.sprite = SpriteTable.sprite[entry];
  e.width = SpriteTable.width[entry];
  e.height = SpriteTable.height[entry];
  e.x = x;
  e.y = y;
  e.Init();
  return e;
}

void Moves::frame() {
  for (EnemyDefine& e : Enemy) {
    if (e.state != 0) MoveEnemy(e);
  }
}

void Moves::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

int Moves::shots_of_kind(int16_t kind) {
  int n = 0;
  for (const EnemyShotDefine& s : EnemyShot) n += s.state != 0 && s.kind == kind;
  return n;
}

int Moves::live_shots() {
  int n = 0;
  for (const EnemyShotDefine& s : EnemyShot) n += s.state != 0;
  return n;
}

}  // namespace test
