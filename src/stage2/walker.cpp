// Kind 0, the walker: it walks the terrain to the right, falls off edges,
// jumps steps, ledges and walls, and stands to throw five bombs.
#include "stage2/enemies.h"

namespace {

// Runs the walker as a state machine on w1: walking probes the terrain ahead and picks a jump or a
// stand, and both lead back to walking. The counters w2, w4 and w5 change meaning with the phase
// and are cleared on most changes, while w3 keeps the stride frame throughout. The three jump
// values must stay consecutive and in the order of the jump table, which is indexed by w1 - kStep.
enum : int16_t { kWalk = 1, kStep = 2, kLedge = 3, kWall = 4, kStand = 5, kLower = 6 };

// One jump: a y offset for each frame, the pictures of the crouch and take-off, and the number of
// frames the landing pose is held.
struct Jump {
  const int8_t* dy;
  int length;
  const int8_t* crouch;
  int crouch_length;
  int16_t landing;
};

// The offsets sum to the height gained. The step peaks 24 up and ends 16 up, the ledge peaks at 43
// and ends at 33, the wall peaks at 59 and ends at 48.
constexpr int8_t kStepDy[] = {0, 0, 0, -13, -7, -3, -1, 0, 1, 2, 5};
constexpr int8_t kLedgeDy[] = {0, 0, 0, 0, 0, 0, -13, -8, -6, -4, -4, -3, -2, -1, -1, -1, 0, 1, 1, 2, 2, 3, 1};
constexpr int8_t kWallDy[] = {0, 0, 0, 0, 0, 0, -6, -6, -5, -5, -5, -4, -4, -4, -3, -3,
                              -2, -3, -2, -2, -2, -1, -1, -1, 0, 0, 1, 1, 2, 3, 4};
constexpr int8_t kStepCrouch[] = {9, 9, 0, 10};
constexpr int8_t kLedgeCrouch[] = {9, 9, 9, 0, 0, 10, 10};
constexpr int8_t kWallCrouch[] = {9, 9, 9, 9, 9, 0, 0, 10, 10, 10};

constexpr Jump kJumps[3] = {{kStepDy, 11, kStepCrouch, 4, 3}, {kLedgeDy, 23, kLedgeCrouch, 7, 5}, {kWallDy, 31, kWallCrouch, 10, 7}};

constexpr int8_t kLanding[6] = {0, 9, 9, 9, 10, 10};

void phase(EnemyDefine& e, int16_t p) {
  e.w1 = p;
  e.w2 = e.w4 = e.w5 = 0;
}

bool on_feet(const EnemyDefine& e) {
  return TerrainAt(e.x - 5, e.y + e.height / 2) || TerrainAt(e.x + 5, e.y + e.height / 2);
}

// Free at row y for each x offset from the front edge.
bool free_row(const EnemyDefine& e, int y, std::initializer_list<int> dxs) {
  for (int dx : dxs) {
    if (TerrainAt(e.x + e.width / 2 + dx, y)) return false;
  }
  return true;
}

// Later tests overrule earlier ones, so the highest obstacle that can be cleared wins, and
// standing remains for a blocked way with no possible jump. The y limits 24, 43 and 59 equal the
// jumps' peaks, so the centre stays below the top of the screen.
void choose(EnemyDefine& e) {
  const int hw = e.width / 2, hh = e.height / 2;
  const int front = e.x + hw;
  const bool head_room =
      !TerrainAt(e.x - hw + 8, e.y - hh - 8) && !TerrainAt(front - 8, e.y - hh - 8) && !TerrainAt(front + 8, e.y - hh - 8);
  const bool ledge_room = free_row(e, e.y - hh - 24, {-8, 8, 24});
  const bool wall_room = free_row(e, e.y - hh - 40, {8, 24, 40});
  int16_t next = kWalk;
  if (TerrainAt(front + 8, e.y + hh - 8) || TerrainAt(front + 8, e.y - hh + 8)) next = kStand;
  if (TerrainAt(front + 8, e.y + hh - 8) && head_room && e.y > 24) next = kStep;
  if (TerrainAt(front + 24, e.y + hh - 24) && head_room && ledge_room && e.y > 43) next = kLedge;
  if (TerrainAt(front + 40, e.y + hh - 40) && head_room && ledge_room && wall_room && e.y > 59) next = kWall;
  if (next != kWalk) phase(e, next);
}

void walk(EnemyDefine& e) {
  const int hw = e.width / 2, hh = e.height / 2;
  // w5 is 6 while falling and counts down through the landing poses, so the walker drifts forward
  // in the air but holds still while it recovers.
  if (!TerrainAt(e.x + hw + 8, e.y + hh - 8) && !TerrainAt(e.x + hw + 8, e.y - hh + 8) && (e.w5 == 0 || e.w5 == 6)) {
    e.x = I16(e.x + 3);
    ShowRow(e, 0, e.w3);
    e.w3 = I16((e.w3 + 1) % 9);
  }
  e.w2 = I16((e.w2 + 1) % 10);
  if (e.x > 250) {
    phase(e, kStand);
    return;
  }
  bool fell = false;
  // Up to four single-pixel steps a frame, so a fall stops exactly on the ground; the steps left
  // over play landing poses.
  for (int k = 0; k < 4; ++k) {
    if (!on_feet(e)) {
      e.y = I16(e.y + 1);
      e.w5 = 6;
      ShowRow(e, 0, 10);
      fell = true;
    } else if (e.w5 > 0) {
      ShowRow(e, 0, kLanding[e.w5 - 1]);
      --e.w5;
    }
  }
  if (!fell) choose(e);
}

void jump(EnemyDefine& e, const Jump& j) {
  const int hw = e.width / 2, hh = e.height / 2;
  // Tested only before the first offset is used: with no ground under either foot there is nothing
  // to jump from.
  if (!TerrainAt(e.x + hw - 8, e.y + hh + 8) && !TerrainAt(e.x - hw + 8, e.y + hh + 8) && e.w2 == 0) {
    phase(e, kWalk);
    return;
  }
  if (e.w4 < j.crouch_length) ShowRow(e, 0, j.crouch[e.w4++]);
  // Forward motion waits for the end of the crouch table. In the wall jump the rise starts at the
  // 7th frame and this at the 10th, so it goes straight up first.
  if (e.w4 >= j.crouch_length && e.w5 == 0) e.x = I16(e.x + 3);
  if (e.w2 < j.length) {
    e.y = I16(e.y + j.dy[e.w2++]);
  } else {
    ShowRow(e, 0, 9);
    if (++e.w5 >= j.landing) phase(e, kWalk);
  }
}

void stand(EnemyDefine& e) {
  for (int k = 0; k < 4 && !on_feet(e); ++k) e.y = I16(e.y + 1);
  if (e.w4 < 10) {
    ShowRow(e, 0, 11 + (e.w4 + 1) / 5);
    ++e.w4;
    return;
  }
  // Fires at w5 = 0, 10, 20, 30 and 40, before the limit of 50 ends the stand.
  if (e.w5++ % 10 == 0) e.AttackStage1_4(0, 0);
  const int m = e.w5 % 10;
  ShowRow(e, 0, m > 6 ? 13 : 13 + m / 2);
  if (e.w5 >= 50) {
    // Set directly because phase would clear w4, which counts down from 10 to play the raising
    // pictures backwards.
    e.w1 = kLower;
    e.w4 = 10;
  }
}

}  // namespace

void EnemyDefine::MoveStage1_1() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  ScrollWithGround(*this);
  switch (w1) {
    case kWalk: walk(*this); break;
    case kStep: case kLedge: case kWall: jump(*this, kJumps[w1 - kStep]); break;
    case kStand: stand(*this); break;
    case kLower:
      ShowRow(*this, 0, 11 + w4 / 5);
      if (w4-- == 0) phase(*this, kWalk);
      break;
    default: break;
  }
  if (x < -2 * width || x > 2 * width + 320 || y < -height || y > height + 144) state = 0;
}
