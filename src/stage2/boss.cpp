// Stage 2's boss group: the core (20), the dart launcher (21) and the two fan
// guns (22 upper, 23 lower), sharing the core's energy bar.
#include "engine/effects.h"
#include "stage2/enemies.h"
#include "stage5/enemy_math.h"

namespace {

// The two tables are read in step: entry i of both is one direction, from level left {-6, 0} round
// over the top to {2, -4}. MoveStage1_Boss3 wraps its index at 6, so the lengths must agree with
// that.
constexpr int16_t kFanX[6] = {-6, -4, -3, -2, 0, 2};
constexpr int16_t kFanY[6] = {0, -2, -3, -4, -6, -4};

}  // namespace

void EnemyDefine::MoveStage1_Boss() {
  BossEnergy = hitpoint < 0 ? 0 : hitpoint;
  if (state == 4) {
    ExploseN(I16(x - width / 2), I16(y - height / 2), I16(x + width / 2), I16(y + height / 2), 40);
    const int16_t c = w2++;
    if (c == 1) {
      // The rest of the group explodes with it, without score.
      for (EnemyDefine& e : Enemy) {
        if (e.kind < 21 || e.kind > 23 || e.state == 0 || e.state == 4) continue;
        e.hitpoint = 0;
        // Explose1 and DiesBig count from w1 and w2, so both must start at 0, as EnemyDie leaves
        // them.
        e.w1 = e.w2 = e.w4 = 0;
        e.state = 4;
      }
    }
    // Explose1 begins at c = 38, so this falls on its third frame, before the 11 explosion frames
    // run out.
    if (c == 40) clear = 20;
    if (c >= 38) Explose1();
    return;
  }
  ScrollWithGround(*this);
  // The old value is compared, so a shot leaves every 32 frames.
  if (w1++ > 30) {
    w1 = 0;
    AttackStage1_3(I16(-width / 2), 0);
  }
  ShowRow(*this, 17, 0);
}

void EnemyDefine::MoveStage1_Boss2() {
  if (state == 4) {
    DiesBig(*this, 10, false);
    return;
  }
  ShowRow(*this, 15, 0);
  switch (w1) {
    case 0:
      if (ScrollSpeed == 0) w1 = 1;
      ScrollWithGround(*this);
      break;
    case 1:
      // w2 is the target row. It is still 0 on the first entry, so the launcher picks its first
      // upward target at once.
      if (y < w2) {
        y = I16(y + 5);
      } else {
        w1 = 2;
        // From y = 100 the next target lies in 20 to 99.
        w2 = I16(random(I16(y - 20)) + 20);
      }
      break;
    default:
      if (y > w2) {
        y = I16(y - 5);
      } else {
        w1 = 1;
        w2 = I16(y + random(I16(124 - y)));
      }
      break;
  }
  if (w3++ > 30) {
    w4 = _SetEnemy(I16(x - 30), y, 18);
    if (w4 >= 0) {
      EnemyDefine& dart = Enemy[w4];
      ShowRow(dart, 14, 0);
      // Set after _SetEnemy, whose Init zeroes w5. The dart stops its entry left of this column,
      // 130 to 229.
      dart.w5 = I16(random(100) + 130);
    }
    w3 = 0;
    PlayEffect(Effect::kStageOwn, x);
  }
}

void EnemyDefine::MoveStage1_Boss3() {
  if (state == 4) {
    Explose1();
    return;
  }
  if (w1++ > 5) {
    w1 = 0;
    const int16_t vx = I16(kFanX[w2] - 1 + random(3));
    // w3 is 0 for the upper gun and -1 for the lower, so the factor is 1 or -1 and mirrors the
    // fan; the same term below puts the muzzle 5 pixels above or below the centre.
    const int16_t vy = I16(kFanY[w2] * (2 * w3 + 1));
    AttackStage1_8(0, I16(-5 - 10 * w3), vx, vy);
    w2 = I16((w2 + 1) % 6);
  }
  ScrollWithGround(*this);
  ShowRow(*this, 16, -w3);
}
