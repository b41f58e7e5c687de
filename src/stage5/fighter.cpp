#include "stage5/fighter.h"

#include <cstdlib>
#include <cmath>

#include "stage5/enemy_math.h"
#include "stage5/layers.h"
#include "stage5/moves_common.h"

namespace {

enum : int16_t { kEntering = 0, kRoaming = 3, kLeavingLeft = 4, kLeavingRight = 5 };

void new_course(EnemyDefine& e) {
  e.w2 = I16(20 + random(104));
  auto c = random(21);
  if (random(2) != 0) c = I16(-c);
  e.w3 = c;
  ++e.w7;
  const auto dx = static_cast<float>(c), dy = static_cast<float>(e.w2 - e.y);
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d != 0) {
    e.vx = 4.0f * dx / d;
    e.vy = 4.0f * dy / d;
  }
  e.w3 = abs(c);
}

void roam(EnemyDefine& e, const FighterRules& r) {
  if (e.w3-- > 0) {
    e.x = I16(static_cast<int>(static_cast<float>(e.x) + e.vx));
    e.y = I16(static_cast<int>(static_cast<float>(e.y) + e.vy));
  } else {
    new_course(e);
  }
  if (e.w7 > r.courses) e.w1 = I16(kLeavingLeft + random(2));
}

}  // namespace

void MoveFighter(EnemyDefine& e, const FighterRules& r) {
  static constexpr int16_t kFiringFrames[3] = {2, 3, 2};
  const int row = 12 * PatternAddressNumber[e.kind];
  if (e.state == 4) {
    StandardDeath(e);
    return;
  }
  switch (e.w1) {
    case kEntering:
      e.x = I16(e.x - 4);
      if (e.x < 280) {
        e.w1 = kRoaming;
        e.w3 = -1;
      }
      break;
    case kRoaming: roam(e, r); break;
    case kLeavingLeft: e.x = I16(e.x - 4); break;
    case kLeavingRight: e.x = I16(e.x + 4); break;
    default: break;
  }
  if (std::abs(e.y - Player.y) < e.height) {
    if (e.w5++ > 5 && e.w4 == 0) {
      e.w4 = 3;
      e.w5 = 0;
    }
  }
  if (e.w4 > 0) {
    --e.w4;
    ShowFrame(e, row + kFiringFrames[e.w4]);
    if (e.w4 == 0) e.AttackStage1_11(I16((-e.width) / 2 + r.shot_dx), r.shot_dy);
  } else {
    ShowFrame(e, row + e.w6);
    e.w6 = I16((e.w6 + 1) % 2);
  }
  FreeOutsideStandardBounds(e);
}
