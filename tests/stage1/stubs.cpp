// What the program's side gives the unit tests' world (stage 5's, built on
// stage 1's records): the boss's sprites are counted instead of loaded, and
// the demo file's name.
#include "stage1/demo.h"
#include "stage1/setup.h"

namespace test {
int boss_sprite_loads = 0;
}  // namespace test

void LoadBossSprites() { ++test::boss_sprite_loads; }

const char* const kDemoFile = "mdemo2.dmo";
