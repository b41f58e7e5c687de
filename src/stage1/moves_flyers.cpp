// The flyers: gunship, chaser, swooper, diver and transformer.
#include <algorithm>

#include "stage1/enemies.h"
#include "stage5/enemy_math.h"

namespace {

// The step is cut off at the target, so v cannot swing around it: from 10 to 12 with step 3 gives
// 12, not 13.
void toward(int16_t& v, int16_t target, int step) {
  if (v < target)
    v = static_cast<int16_t>(std::min<int>(v + step, target));
  else if (v > target)
    v = static_cast<int16_t>(std::max<int>(v - step, target));
}

// The gunship's burst: six shots in 54 frames without moving; true when it ends.
bool burst(EnemyDefine& e) {
  // A countA above 0 is what keeps MoveStage1_1 in the burst. Shots leave at 2, 12, 22, 32, 42 and
  // 52, and the reset to 0 lets the gunship move again.
  ++e.countA;
  switch (e.countA % 10) {
    case 0: e.Show(0, 1); break;
    case 1: e.Show(0, 2); break;
    case 2:
      e.Show(0, 1);
      e.AttackStage1_1(4, 18);
      break;
    case 3: e.Show(0, 0); break;
    default: break;
  }
  if (e.countA <= 53) return false;
  e.countA = 0;
  return true;
}

bool passed(const EnemyDefine& e, bool back) {
  const bool above = e.w2 == 1;
  // With w2 = 1 the gunship climbs on the way out and sinks on the way back, so the test against
  // w3 turns round with back; w2 = 2 is the mirror image.
  return above != back ? e.y < e.w3 : e.y > e.w3;
}

bool burst_due(const EnemyDefine& e) {
  // w1 is the phase: 5 entering, 0 flying left, 1 slanting back right, 2 left again, 3 slanting
  // the other way, 4 leaving. w4 tells which bursts are done, so that none is fired twice.
  switch (e.w1) {
    case 5: return e.x < 300 && e.w4 == 0;
    case 0: return e.x - e.width / 2 < 120 && e.w4 == 0;
    case 1: return passed(e, false) && e.w4 == 1;
    case 3: return passed(e, true) && e.w4 == 2;
    default: return false;
  }
}

void after_burst(EnemyDefine& e) {
  switch (e.w1) {
    // w4 stays 0 after the entry burst, because the burst of phase 0 asks for 0 as well.
    case 5: e.w1 = 0; break;
    case 0:
      e.w1 = 1;
      e.w4 = 1;
      break;
    case 1:
      e.w1 = 2;
      e.w4 = 2;
      break;
    case 3:
      e.w1 = 4;
      e.w4 = 3;
      break;
    default: break;
  }
}

void gunship_move(EnemyDefine& e) {
  // w2 = 1 gives -3, which is up, and w2 = 2 gives +3, which is down.
  const int side = (2 * e.w2 - 3) * 3;
  switch (e.w1) {
    case 1:
      e.x = static_cast<int16_t>(e.x + 3);
      e.y = static_cast<int16_t>(e.y + side);
      break;
    case 3:
      e.x = static_cast<int16_t>(e.x + 3);
      e.y = static_cast<int16_t>(e.y - side);
      break;
    default: e.x = static_cast<int16_t>(e.x - 3); break;
  }
  if (e.w1 == 2 && e.x - e.width / 2 < 120) {
    e.w1 = 3;
    // The row that ends the way back mirrors the present one: height 30 at y = 40 gives 74.
    e.w3 = static_cast<int16_t>(144 - e.height - e.y);
  }
}

void box_debris(EnemyDefine& e, int16_t n) {
  e.ExploseN(static_cast<int16_t>(e.x - e.width / 2), static_cast<int16_t>(e.y - e.height / 2),
             static_cast<int16_t>(e.x + e.width / 2), static_cast<int16_t>(e.y + e.height / 2), n);
}

}  // namespace

void EnemyDefine::MoveStage1_1() {
  if (state == 4) {
    Scroll(*this);
    Explose2(1);
    box_debris(*this, 20);
    return;
  }
  // A w2 of 0 marks the first frame, as Init left it. A start at y = 100 gives w2 = 1 and w3 = 64,
  // so the gunship later climbs past row 64; y = 40 gives 2 and 124.
  if (w2 == 0) {
    w2 = static_cast<int16_t>(y > 72 ? 1 : 2);
    w3 = static_cast<int16_t>(144 - y + 20);
  }
  if (countA > 0 || burst_due(*this)) {
    if (burst(*this)) after_burst(*this);
  } else {
    gunship_move(*this);
  }
  if (x < -40) state = 0;
}

void EnemyDefine::MoveStage1_2() {
  if (state == 4) return DyingStep(*this);
  const PlayerDefine& p = Player;
  switch (w4) {
    case 0:
      Scroll(*this);
      if (abs(static_cast<int16_t>(x - p.x)) <= 30) w4 = 2;
      // This test comes second, so the charge wins when both hold. State 1 is never left: the
      // chaser then flies left at 5 a frame, following the ship by one row at a time.
      if (abs(static_cast<int16_t>(y - p.y)) <= 30 && x - p.x > 0 && x - p.x < 200) w4 = 1;
      break;
    case 1:
      x = static_cast<int16_t>(x - 5);
      toward(y, p.y, 1);
      break;
    default:
      toward(y, p.y, 3);
      // Lining up ends when the ship is more than 30 columns away or fewer than 10 rows off, and
      // the choice is made afresh.
      if (abs(static_cast<int16_t>(x - p.x)) > 30 || abs(static_cast<int16_t>(y - p.y)) < 10) w4 = 0;
      break;
  }
  // The sprite changes in every second frame, in the cycle 0, 1, 2, 1.
  if (w2++ % 2 == 1) {
    constexpr int16_t frames[4] = {0, 1, 2, 1};
    w3 = static_cast<int16_t>((w3 + 1) % 4);
    Show(1, frames[w3]);
  }
  if (Every(w1, 52)) AttackStage1_2(0, 5);
  if (x - width / 2 < -40) state = 0;
}

void EnemyDefine::MoveStage1_3() {
  if (state == 4) return DyingStep(*this);
  const PlayerDefine& p = Player;
  x = static_cast<int16_t>(x - 3);
  // The dive is chosen once: down when the enemy's top is above the ship's, otherwise up. With w1
  // = 100 it begins when the left edge is below 210, and the two shots below come at 310 and 110.
  if (x - width / 2 < w1 / 2 + 160 && w2 == 0) w2 = static_cast<int16_t>(y - height / 2 < p.y - p.height / 2 ? 1 : 2);
  if (w2 != 0) {
    // w3 starts at 1, so the extra speed grows 1, 2, 3, 4, 5 and stays there, up to 8 columns a
    // frame in all.
    x = static_cast<int16_t>(x - std::min<int16_t>(w3++, 5));
    y = static_cast<int16_t>(y + (w2 == 1 ? 1 : -1));
    Show(2, w2);
  }
  if (countA == 0 && x - width / 2 < w1 * 3 / 2 + 160) {
    AttackStage1_2(0, 5);
    countA = 1;
  } else if (countA == 1 && x - width / 2 < 160 - w1 / 2) {
    AttackStage1_2(0, 5);
    countA = 2;
  }
  if (x < -40 || y < -30 || y > 180) state = 0;
}

void EnemyDefine::MoveStage1_17() {
  if (state == 4) return DyingStep(*this);
  // Passing w1 sets the turn for good: w2 stays 2 when x falls below w1 again, which is also when
  // the second shot is due.
  if (w1 < x) {
    w2 = 2;
    Show(2, 0);
  }
  switch (w2) {
    case 0:
      x = static_cast<int16_t>(x + 2);
      y = static_cast<int16_t>(y - 1);
      Show(2, 2);
      break;
    case 1:
      x = static_cast<int16_t>(x + 2);
      y = static_cast<int16_t>(y + 1);
      Show(2, 1);
      break;
    // w3 starts at 0, so the diver stands for one frame and then speeds up to 8 columns a frame.
    default: x = static_cast<int16_t>(x - std::min<int16_t>(w3++, 8)); break;
  }
  if (countA == 0 && x > 160 - w1 / 2) {
    AttackStage1_2(0, 5);
    countA = 1;
  } else if (countA == 1 && w2 == 2 && x < w1) {
    AttackStage1_2(0, 5);
    countA = 2;
  }
  if (x < -40 || y < -30 || y > 174) state = 0;
}

void EnemyDefine::MoveStage1_25() {
  if (state == 4) return DyingStep(*this);
  const auto fire = [&](int n) {
    // w5 runs on across the phases. Every tests with greater-than, so a count left over from the
    // 32-frame rhythm still fires at once when the last pass asks for 12.
    if (Every(w5, n)) AttackStage1_2(static_cast<int16_t>(width / 2), static_cast<int16_t>(height / 2));
  };
  switch (w1) {
    case 0:
      x = static_cast<int16_t>(x - 5);
      fire(32);
      if (x < w2 + 50) {
        w4 = 1;
        w1 = 1;
      }
      break;
    case 1:
      Show(24, w4);
      // The transformer stands still while frames 1 to 6 are shown, one a frame, then flies back
      // right.
      if (w4++ == 6) w1 = 2;
      break;
    case 2:
      x = static_cast<int16_t>(x + 5);
      fire(32);
      if (x > 320 - w3) {
        w4 = 5;
        w1 = 3;
      }
      break;
    case 3:
      Show(24, w4);
      // The same change runs backwards here, from frame 5 down to 0, before the last pass to the
      // left.
      if (w4-- == 0) w1 = 4;
      break;
    default:
      x = static_cast<int16_t>(x - 5);
      fire(12);
      if (x < -40) state = 0;
      break;
  }
}
