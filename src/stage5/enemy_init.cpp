// Start values of each enemy kind.
#include <initializer_list>

#include "engine/spawn.h"
#include "engine/world.h"
#include "stage5/enemy_math.h"

namespace {

void set(EnemyDefine& e, int16_t hp, int32_t score) {
  e.hitpoint = hp;
  e.score = score;
}

void spawn_pods(EnemyDefine& e) {
  const int16_t self = static_cast<int16_t>(&e - Enemy);
  e.w2 = _SetEnemy(e.x, static_cast<int16_t>(e.y - e.height / 2 - 16), 17, -1, -1, -1, -1, -1);
  if (e.w2 >= 0) Enemy[e.w2].w1 = self;
  e.w3 = _SetEnemy(e.x, static_cast<int16_t>(e.y + e.height / 2 + 16), 17, -1, -1, -1, -1, -1);
  if (e.w3 >= 0) Enemy[e.w3].w1 = self;
  e.x = static_cast<int16_t>(e.x + 32);
}

void spawn_boss_parts(EnemyDefine& e) {
  const int16_t self = static_cast<int16_t>(&e - Enemy);
  e.w1 = _SetEnemy(static_cast<int16_t>(e.x - e.width / 2), e.y, 21, -1, -1, -1, -1, -1);
  if (e.w1 >= 0) Enemy[e.w1].w1 = self;
  e.w2 = _SetEnemy(static_cast<int16_t>(e.x + 2), static_cast<int16_t>(e.y - e.height / 2), 14, -1, -1,
                   -1, -1, -1);
  e.w3 = _SetEnemy(static_cast<int16_t>(e.x + 2), static_cast<int16_t>(e.y + e.height / 2), 15, -1, -1,
                   -1, -1, -1);
  for (int16_t jaw : {e.w2, e.w3}) {
    if (jaw < 0) continue;
    Enemy[jaw].w8 = self;
    Enemy[jaw].ownslot = jaw;
  }
}

}  // namespace

void EnemyDefine::Init() {
  drawflag = word1 = hittimer = word2 = burst = 0;
  explose1 = explose2 = explose3 = 0;
  w1 = w2 = w3 = w4 = w5 = w6 = w7 = w8 = 0;
  debris = 0;
  expframes = 9;
  word3 = 2;
  switch (kind) {
    case 0: set(*this, 100, 3254); fx = x; fy = y; break;
    case 1: set(*this, 15, 1067); w1 = 5; break;
    case 2: case 7: set(*this, 5, 463); break;
    case 3: set(*this, 10, 539); break;
    case 4: set(*this, 1, 105); w1 = x <= 160 ? 1 : 0; w3 = y; break;
    case 5: set(*this, 5, 794); break;
    case 6: set(*this, 2, 243); w2 = y; w3 = static_cast<int16_t>(y + random(30)); break;
    case 8: set(*this, 6, 659); break;
    case 9:
      set(*this, 5, 1000);
      w2 = height;
      y = static_cast<int16_t>(y + height / 2 + 2);
      height = 0;
      w3 = static_cast<int16_t>(200 + random(100));
      break;
    case 10:
      set(*this, 5, 1040);
      w2 = height;
      y = static_cast<int16_t>(y - (height / 2 + 2));
      height = 0;
      w3 = static_cast<int16_t>(200 + 10 * random(10));
      drawflag = 1;
      break;
    case 11: set(*this, 15, 1201); break;
    case 12: set(*this, 21, 1542); break;
    case 13: set(*this, 4, 854); w4 = 4; break;
    case 14: set(*this, 200, 3432); break;
    case 15: set(*this, 200, 3453); break;
    case 16: set(*this, 0, 0); spawn_pods(*this); break;
    case 17: set(*this, 2, 534); break;
    case 18: hitpoint = 5; w3 = 15; break;
    case 19: break;
    case 20:
      set(*this, 250, 100001);
      BossEnergyMax = BossEnergy = 250;
      fx = x;
      fy = y;
      spawn_boss_parts(*this);
      break;
    case 21: set(*this, 100, 1034); w3 = 2; break;
    case 22: hitpoint = 50; break;
    case 23: hitpoint = 50; w3 = -1; break;
    default: break;
  }
  oldhitpoint = hitpoint;
}
