// Stage 1's unit tests: stage 5's world of fresh globals, with the demo's
// tables and readers reset too.
#pragma once
#include <cstring>

#include "engine/key_readers.h"
#include "stage1/demo.h"
#include "stage5/world.h"

namespace test {

extern int boss_sprite_loads;

class Stage1 : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    std::memset(DEMOKS, 0, sizeof DEMOKS);
    std::memset(DEMOKE, 0, sizeof DEMOKE);
    SetDemoMode(0);
    demomode = 0;
    boss_sprite_loads = 0;
    BossEnergy = BossEnergyMax = 0;
  }
  // An enemy of a kind in state 1 at (x, y), started by Init.
  static EnemyDefine& spawn(int slot, int16_t kind, int16_t x, int16_t y) {
    EnemyDefine& e = Enemy[slot];
    e = EnemyDefine{};
    e.state = 1;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.Show(kind, 0);
    e.Init();
    return e;
  }
  static int live(int16_t kind) {
    int n = 0;
    for (const EnemyDefine& e : Enemy) n += e.state != 0 && e.kind == kind;
    return n;
  }
};

}  // namespace test
