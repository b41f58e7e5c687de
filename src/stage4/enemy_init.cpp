// Start values of each enemy kind.
#include <initializer_list>

#include "engine/spawn.h"
#include "engine/world.h"
#include "stage5/enemy_math.h"

namespace {

void set(EnemyDefine& e, int16_t hp, int16_t score) {
  e.hitpoint = hp;
  e.score = score;
}

// Movers such as the boss's sway() work on fy and write y from it, so the float position must
// start at the spawn point.
void exact(EnemyDefine& e) {
  e.fx = e.x;
  e.fy = e.y;
}

int16_t spawn(int x, int y, int16_t kind) {
  return _SetEnemy(static_cast<int16_t>(x), static_cast<int16_t>(y), kind, -1, -1, -1, -1, -1);
}

// The laser ship's two gun pods, each linked back to the ship.
void spawn_pods(EnemyDefine& e) {
  e.link1 = spawn(e.x + 29, e.y - e.height / 2 + 3, 11);
  e.link2 = spawn(e.x + 29, e.y + e.height / 2 - 9, 12);
  // A negative slot means the spawn failed, and must not be used as an index.
  for (int16_t pod : {e.link1, e.link2}) {
    if (pod >= 0) Enemy[pod].link1 = e.ownslot;
  }
}

}  // namespace

void EnemyDefine::Init() {
  drawflag = word1 = hittimer = word2 = burst = 0;
  explose1 = explose2 = explose3 = 0;
  // Cleared before the switch, since the cases below set only the counters they need.
  w1 = w2 = w3 = w4 = w5 = w6 = w7 = w8 = 0;
  debris = 0;
  expframes = 9;
  word3 = 1;
  switch (kind) {
    case 0: set(*this, 100, 3254); exact(*this); break;
    case 1: set(*this, 150, 5672); exact(*this); spawn_pods(*this); break;
    case 2: set(*this, 10, 563); w2 = random(3); break;
    case 3: case 6:
      set(*this, kind == 3 ? 12 : 7, 1539);
      w1 = random(2);
      w3 = random(30);
      w4 = static_cast<int16_t>(random(30) + 30);
      break;
    case 4: set(*this, 1, 10); w1 = x <= 160 ? 1 : 0; w3 = y; break;
    case 5: set(*this, 5, 594); w1 = y > 144 ? 2 : 0; w2 = static_cast<int16_t>(random(20) + 10); break;
    case 7: set(*this, 5, 201); exact(*this); w1 = x < 160 ? 1 : 0; break;
    case 8: set(*this, 5, 2400); break;
    case 9: set(*this, 50, 4000); w2 = x < 160 ? 4 : -4; break;
    case 10:
      set(*this, 1, 120);
      exact(*this);
      // A start at x 0 flies right at 8 a frame and turns near 280; a start at x 320 flies left
      // and turns near 40.
      w2 = x < 160 ? 8 : -8;
      w3 = y;
      w6 = x < 160 ? 280 : 40;
      break;
    case 11: hitpoint = 25; break;
    case 12: hitpoint = 25; w4 = static_cast<int16_t>(random(40) + 20); break;
    case 13: hitpoint = 3; break;
    case 14:
      hitpoint = 80;
      // EnemyDie() pairs w1, w2 and w3 with kinds 15, 16 and 17 in this order, so slot and kind
      // must stay matched.
      w1 = spawn(x, y - 20, 15);
      w2 = spawn(x + 40, y - 10, 16);
      w3 = spawn(x - 30, y - 10, 17);
      break;
    case 15: case 22: case 23: hitpoint = 50; if (kind == 23) w3 = -1; break;
    case 16: case 18: hitpoint = 5; if (kind == 18) w3 = 15; break;
    case 17: hitpoint = 15; break;
    case 20:
      set(*this, 280, 32131);
      // MoveStage1_Boss() later copies hitpoint into BossEnergy, so the maximum has to equal the
      // hit points set above.
      BossEnergyMax = BossEnergy = 280;
      exact(*this);
      break;
    case 21: hitpoint = 200; break;
    default: break;
  }
  // Must follow the switch, which sets hitpoint.
  oldhitpoint = hitpoint;
}
