// A world for the enemy behaviours: enemies placed as the script places them,
// and frames of the enemies' pass.
#pragma once
#include <cstdint>

#include "world.h"

namespace test {

class Moves : public World {
 protected:
  void SetUp() override;

 public:
  // Takes the first free slot for kind at (x, y), sprite frame 0 of its row, then Init.
  static EnemyDefine& place(int16_t kind, int16_t x, int16_t y);
  // One pass of every enemy's behaviour, in slot order.
  static void frame();
  static void frames(int n);
  static int shots_of_kind(int16_t kind);
  static int live_shots();
};

}  // namespace test
