// Start values: the boss's; every other kind (the debris) gets none of its own.
#include "engine/world.h"

void EnemyDefine::Init() {
  word1 = w1 = w2 = hold = 0;
  w3 = w4 = 0;
  flip = 0;
  explose1 = explose2 = explose3 = 0;
  debris = 0;
  expframes = 9;
  if (kind == 0) {
    hitpoint = 500;
    BossEnergy = BossEnergyMax = 500;
    score = 1000000;
    fx = x;
    fy = y;
    vx = -4.0f;
    vy = 0.0f;
  }
  oldhitpoint = hitpoint;
}
