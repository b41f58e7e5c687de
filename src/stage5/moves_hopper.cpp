// The hopper: crouches, jumps toward the ship along a fixed curve, lands,
// and now and then shimmers into a heat-haze sprite.
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

enum : int16_t { kCrouch = 0, kJump = 1, kLanding = 2, kShimmer = 3, kFalling = 4 };
constexpr int16_t kJumpSteps[15] = {0, -20, -13, -9, -8, -6, -4, -2, 0, 2, 4, 6, 11, 14, 25};
constexpr int kFirstFrame = 132;

// The hopper's ground is every terrain colour, walls or not.
bool ground(int x, int y) { return Point(I16(x), I16(y), kTerrainLo, kTerrainHi) != 0; }
bool ground_at(const EnemyDefine& e, int y) { return ground(e.x - e.width / 4, y) || ground(e.x + e.width / 4, y); }

// One pixel down, or a landing on ground under its feet.
void fall_step(EnemyDefine& e) {
  if (ground_at(e, e.y + e.height / 2)) {
    e.w1 = kLanding;
    e.w2 = 0;
  } else {
    e.y = I16(e.y + 1);
  }
}

void jump(EnemyDefine& e) {
  e.x = I16(e.x - e.w4);
  for (e.w5 = abs(kJumpSteps[e.w2]); e.w5 > 0; --e.w5) {
    if (kJumpSteps[e.w2] >= 0) {
      fall_step(e);
    } else if (ground_at(e, e.y - e.height / 2)) {
      e.w1 = kFalling;
      e.w2 = 0;
    } else {
      e.y = I16(e.y - 1);
    }
  }
  ShowFrame(e, kFirstFrame + 2);
  if (e.w3++ > 10) {
    e.AttackStage1_1(0, I16((-e.height) / 4));
    e.w3 = 0;
  }
  if (e.w2++ == 14) {
    e.w1 = kFalling;
    e.w2 = 0;
  }
  if (ground(e.x - e.width / 2, e.y) || ground(e.x + e.width / 2, e.y)) e.w4 = I16(-e.w4);
}

void step(EnemyDefine& e) {
  switch (e.w1) {
    case kCrouch:
      e.w4 = e.x > Player.x ? 4 : -4;
      if (e.w2++ > 2) {
        e.w1 = kJump;
        e.w2 = 0;
      } else {
        ShowFrame(e, kFirstFrame + e.w2 / 2);
      }
      e.y = I16(e.y - 1);
      break;
    case kJump: jump(e); break;
    case kLanding:
      if (e.w2++ > 3) {
        e.w2 = 0;
        e.w1 = random(2) == 0 ? kShimmer : kCrouch;
      } else {
        ShowFrame(e, kFirstFrame + 2 - e.w2 / 2);
      }
      e.y = I16(e.y + 1);
      break;
    case kShimmer:
      if (e.w2++ > 5) {
        e.w2 = 0;
        e.w1 = kCrouch;
        e.drawflag = e.drawflag == 0 ? 1 : 0;
      } else {
        ShowFrame(e, kFirstFrame + 3 + (e.w2 - 1) / 2);
      }
      break;
    case kFalling:
      for (int round = 1; round <= 3; ++round) {
        for (int i = 0; i < round; ++i) fall_step(e);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void EnemyDefine::MoveStage1_14() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  ScrollWithGround(*this);
  if (y + height / 2 > 143) {
    if (y - height / 2 >= 143) {
      state = 0;
      return;
    }
    y = I16(y + 25);
  }
  step(*this);
  if (x < -40 || x > width + 320 || y < -height || y > 144) state = 0;
}
