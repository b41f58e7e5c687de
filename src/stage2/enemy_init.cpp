// Start values of each enemy kind, and spawning into the first free slot.
#include "stage2/enemies.h"
#include "stage5/enemy_math.h"

namespace {

struct Start {
  int16_t hitpoint;
  // Kind 20's 32768 is one more than an int16_t can hold.
  int32_t score;
};

// Indexed by kind, so the order is fixed and a new kind needs both an entry here and a wider range
// check in Init.
constexpr Start kStarts[26] = {
    {15, 872},  {10, 1001}, {3, 103},   {15, 1794}, {15, 1353},  {25, 2587}, {1, 41},   {1, 42},  {5, 594},
    {25, 3005}, {3, 104},   {25, 2585}, {1, 39},    {1, 38},     {80, 5730}, {50, 3225}, {5, 1004}, {15, 478},
    {5, 56},    {25, 2997}, {180, 32768}, {200, 12849}, {50, 3023}, {50, 3122}, {15, 1355}, {3, 51},
};

}  // namespace

void EnemyDefine::Init() {
  w1 = w2 = w3 = w4 = w5 = 0;
  flip = hittimer = debris = 0;
  vx = vy = 0;
  expframes = 11;
  if (kind >= 0 && kind <= 25) {
    hitpoint = kStarts[kind].hitpoint;
    score = kStarts[kind].score;
  }
  switch (kind) {
    case 0:
      expframes = 9;
      w1 = static_cast<int16_t>(x > 160 ? 5 : 1);
      break;
    case 6: case 12: w4 = I16(random(40) + 20); break;
    case 8:
      w1 = static_cast<int16_t>(y > 144 ? 2 : 0);
      w2 = I16(random(20) + 10);
      break;
    case 9: w2 = 60; break;
    case 10: case 11: case 24: flip = 1; break;
    case 14:
      // The fortress's own slot is already in state 1, so the parts land in other slots. A link is
      // -1 when the pool is full, and the walker's part() accepts that.
      w1 = _SetEnemy(I16(x + 2), I16(y - 19), 15);
      w2 = _SetEnemy(I16(x + 34), I16(y - 9), 16);
      w3 = _SetEnemy(I16(x - 30), I16(y - 10), 17);
      break;
    case 18: w3 = 15; break;
    case 19:
      flip = 1;
      w2 = 60;
      break;
    case 21: BossEnergy = BossEnergyMax = 200; break;
    case 23: w3 = -1; break;
    case 25:
      w1 = static_cast<int16_t>(x > 0 ? 1 : 0);
      w2 = I16(random(150) + 100);
      break;
    default: break;
  }
  // Must come last: draw() flashes an enemy whose two values differ, so a fresh one would
  // otherwise flash in its first frame.
  oldhitpoint = hitpoint;
}

int16_t _SetEnemy(int16_t x, int16_t y, int16_t kind) {
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state != 0) continue;
    // State, kind and position are set before Init, which reads them and may call this function
    // again for the fortress's parts.
    e.state = 1;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.Init();
    return i;
  }
  return -1;
}
