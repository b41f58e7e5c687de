// What stage 1's program gives the targets that run its stage routine: the
// demo file's name, and the boss's sprites, which stay the world's small ones.
#include "stage1/demo.h"
#include "stage1/setup.h"

const char* const kDemoFile = "mdemo2.dmo";
void LoadBossSprites() {}
