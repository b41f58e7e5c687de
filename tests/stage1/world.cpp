// The unit tests' world is stage 5's, built here on stage 1's records; the
// boss's sprites are counted instead of loaded.
#include "stage5/world.cpp"  // NOLINT(bugprone-suspicious-include)

#include "stage1/demo.h"
#include "stage1/setup.h"

namespace test {
int boss_sprite_loads = 0;
}  // namespace test

void LoadBossSprites() { ++test::boss_sprite_loads; }

const char* const kDemoFile = "mdemo2.dmo";
