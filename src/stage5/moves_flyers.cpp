// The fighter, which roams on random courses, and the flyer that follows the
// ship's height between the walls.
#include <cstdlib>
#include <cmath>

#include "stage5/enemy_math.h"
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

void roam(EnemyDefine& e) {
  if (e.w3-- > 0) {
    e.x = I16(static_cast<int>(static_cast<float>(e.x) + e.vx));
    e.y = I16(static_cast<int>(static_cast<float>(e.y) + e.vy));
  } else {
    new_course(e);
  }
  if (e.w7 > 10) e.w1 = I16(kLeavingLeft + random(2));
}

}  // namespace

void EnemyDefine::MoveStage1_9() {
  static constexpr int16_t kFiringFrames[3] = {2, 3, 2};
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  switch (w1) {
    case kEntering:
      x = I16(x - 4);
      if (x < 280) {
        w1 = kRoaming;
        w3 = -1;
      }
      break;
    case kRoaming: roam(*this); break;
    case kLeavingLeft: x = I16(x - 4); break;
    case kLeavingRight: x = I16(x + 4); break;
    default: break;
  }
  if (std::abs(y - Player.y) < height) {
    if (w5++ > 5 && w4 == 0) {
      w4 = 3;
      w5 = 0;
    }
  }
  if (w4 > 0) {
    --w4;
    ShowFrame(*this, 84 + kFiringFrames[w4]);
    if (w4 == 0) AttackStage1_11(I16((-width) / 2), 0);
  } else {
    ShowFrame(*this, 84 + w6);
    w6 = I16((w6 + 1) % 2);
  }
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_12() {
  if (state == 4) {
    Explose1();
    return;
  }
  ScrollWithGround(*this);
  if (w2 < 40) {
    if (y < Player.y && !EdgeTerrain(*this, y + height / 2)) y = I16(y + 2);
    if (Player.y < y && !EdgeTerrain(*this, y - height / 2)) y = I16(y - 2);
  }
  if (w2 == 40) AttackStage1_12(0, 0);
  if (w2++ > 45) w2 = 0;
  FreeOutsideStandardBounds(*this);
}
