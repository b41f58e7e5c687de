// The free flyers: the carrier, the cloaking jet, the fighter, the mother ship
// and its wave fighters.
#include <cmath>
#include <cstdlib>

#include "engine/spawn.h"
#include "stage5/carrier.h"
#include "stage5/enemy_math.h"
#include "stage5/fighter.h"
#include "stage5/moves_common.h"
#include "stage4/wreck.h"

namespace {

constexpr int kJetRow = 12 * 7, kWaveRow = 12 * 10;

// The jet's modes.
enum : int16_t { kFromRight, kFromLeft, kHeadingLeft, kHeadingRight, kLeaving, kTurnLeft, kTurnRight };

// A move by the float velocity from the integer position.
void step(EnemyDefine& e) {
  // The fraction is dropped each frame: from x 100 a vx of -2.5 gives 97, then 94, while 2.5 gives
  // 102, then 104.
  e.x = I16(static_cast<int>(static_cast<float>(e.x) + e.vx));
  e.y = I16(static_cast<int>(static_cast<float>(e.y) + e.vy));
}

// A new target height, and the velocity at length 7 toward (tx, it).
void aim(EnemyDefine& e, int tx) {
  e.w2 = I16(18 + random(108));
  const auto dx = static_cast<float>(tx - e.x), dy = static_cast<float>(e.w2 - e.y);
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return;
  e.vx = 7.0f * dx / d;
  e.vy = 7.0f * dy / d;
}

void cruise(EnemyDefine& e) {
  ShowFrame(e, kJetRow);
  step(e);
  // About one frame in 20 starts a 7-frame change of the cloak, which jet_cloak() runs down.
  if (random(20) == 5) e.w6 = 7;
}

void jet_flight(EnemyDefine& e) {
  switch (e.w1) {
    case kFromRight:
      if (e.x < 280) {
        e.w1 = kHeadingLeft;
        aim(e, 40);
      }
      e.x = I16(e.x - 2);
      break;
    case kFromLeft:
      if (e.x > 40) {
        e.w1 = kHeadingRight;
        aim(e, 280);
      }
      e.x = I16(e.x + 2);
      break;
    case kHeadingLeft:
      cruise(e);
      if (e.x <= 40) {
        e.w1 = kTurnLeft;
        aim(e, 280);
      }
      break;
    case kHeadingRight:
      cruise(e);
      if (e.x >= 280) {
        // w3 lets three arrivals at the right turn back; the fourth leaves, and to the left, as
        // aim() points vx toward 40.
        e.w1 = e.w3++ > 2 ? kLeaving : kTurnRight;
        aim(e, 40);
      }
      break;
    case kLeaving:
      ShowFrame(e, kJetRow);
      e.x = I16(static_cast<int>(static_cast<float>(e.x) + e.vx));
      e.y = I16(e.y + (e.y < 72 ? 1 : -1));
      break;
    case kTurnLeft: case kTurnRight:
      // Six frames show sprites 0, 1, 1, 2, 2, 3 of the row; the seventh fires and ends the turn.
      if (e.w4++ > 5) {
        ShowFrame(e, kJetRow);
        e.w1 = e.w1 == kTurnLeft ? kHeadingRight : kHeadingLeft;
        e.w4 = 0;
        if (random(2) != 0) e.AttackStage1_10(0, 0);
        else e.AttackStage1_2(0, 0, 55);
      } else {
        ShowFrame(e, kJetRow + e.w4 / 2);
      }
      break;
    default: break;
  }
}

void jet_cloak(EnemyDefine& e) {
  if (e.w6 <= 0) return;
  --e.w6;
  // f runs 2, 2, 1, 1, 0, 0, 0 as w6 falls from 6 to 0, so cloaking shows frames 4 to 6 and
  // uncloaking 6 back to 4; w5 flips on the last.
  const int f = (e.w6 - 1) / 2;
  ShowFrame(e, kJetRow + (e.w5 == 1 ? 4 + f : 6 - f));
  if (e.w6 == 0) e.w5 = I16(1 - e.w5);
}

// The mother ship's launch of a wave fighter from its right edge.
void launch(const EnemyDefine& e, bool second_phase) {
  const int16_t slot = _SetEnemy(I16(e.x + e.width / 2), e.y, 10, -1, -1, -1, -1, -1);
  if (slot < 0) return;
  EnemyDefine& f = Enemy[slot];
  f.fx = f.x;
  f.fy = f.y;
  // Replaces the start values that Init() picks by side: these fighters fly right and turn near
  // 280 wherever they are launched.
  f.w2 = 8;
  f.w6 = 280;
  if (second_phase) f.w5 = random(30);
}

bool at_launch_line(const EnemyDefine& e) { return std::abs(e.x - 200) < 4 || std::abs(e.x - 120) < 4; }

// 80 sin(5k degrees), k = 0..72.
struct SineTable {
  float v[73];
  SineTable() {
    for (int k = 0; k <= 72; ++k) v[k] = static_cast<float>(80.0 * std::sin(5.0 * k * 3.14159265358979 / 180.0));
  }
  // heading() reads four entries past w4, which reaches 68 in the wave, so index 72 must exist.
  float operator[](int k) const { return v[k < 0 ? 0 : k > 72 ? 72 : k]; }
};
const SineTable Sin;

int16_t heading(const EnemyDefine& e, int w4) {
  return I16(DecideDirection(static_cast<float>(e.w2) * 3.0f / 5.0f, (Sin[w4] - Sin[w4 + 4]) / 4.0f) - 1);
}

// The wave fighter's side of the screen's middle line as it flies.
bool beyond_middle(const EnemyDefine& e) { return (e.w2 < 0 && e.y < 72) || (e.w2 > 0 && e.y > 72); }

// One step of a turn: the heading turns by `by` eighths and shows.
void turn_heading(EnemyDefine& e, int by) {
  e.w4 = I16((e.w4 + by) % 8);
  ShowFrame(e, kWaveRow + e.w4);
}

void wave_flight(EnemyDefine& e) {
  switch (e.w1) {
    case 0: {
      ShowFrame(e, kWaveRow + heading(e, e.w4));
      e.x = I16(e.x + e.w2);
      const int16_t t = e.w5++;
      // The swing about w3 widens by a pixel a frame: with w3 72, w5 22 and w4 16 (80 degrees), fy
      // is 93.7.
      e.fy = static_cast<float>(t) * (Sin[e.w4] / 80.0f) + static_cast<float>(e.w3);
      e.y = I16(static_cast<int>(e.fy));
      e.w4 = I16((e.w4 + 4) % 72);
      if (std::abs(e.x - e.w6) < e.width / 2) {
        // From here w4 stops being the wave's phase: 6 or 2 is only fed to heading(), and the
        // result is the heading that turn_heading() steps.
        e.w4 = e.w2 < 0 ? 6 : 2;
        e.w1 = beyond_middle(e) ? 2 : 3;
        e.w4 = heading(e, e.w4);
      }
      break;
    }
    case 2: case 3:
      e.x = I16(e.x + e.w2);
      if (e.w4 != 0 && e.w4 != 4) {
        turn_heading(e, e.w1 == 2 ? 7 : 1);
      } else {
        e.w1 = 4;
        e.w5 = e.y > 71 ? -8 : 8;
      }
      break;
    case 4:
      e.y = I16(e.y + e.w5);
      // The run ends near the mirror image of the starting height: w3 40 gives 103.
      if (std::abs(e.y - (143 - e.w3)) < e.height / 2) {
        e.w5 = 0;
        e.w1 = beyond_middle(e) ? 6 : 5;
      }
      break;
    case 5: case 6:
      e.x = I16(e.x - e.w2);
      if (e.w4 == 2 || e.w4 == 6) e.w1 = 7;
      else turn_heading(e, e.w1 == 5 ? 7 : 1);
      break;
    case 7: e.x = I16(e.x - e.w2); break;
    default: break;
  }
}
}  // namespace

void EnemyDefine::MoveStage1_5() { MoveCarrier(*this); }

void EnemyDefine::MoveStage1_8() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  // jet_cloak() must come second, since its frame replaces the one jet_flight() has just chosen.
  jet_flight(*this);
  jet_cloak(*this);
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_9() { MoveFighter(*this, {.courses = 4, .shot_dx = 15, .shot_dy = -7}); }

void EnemyDefine::MoveStage1_10() {
  if (state == 4) {
    DriftingWreck(*this);
    return;
  }
  switch (w1) {
    case 0: case 2:
      x = I16(x + w2);
      if (at_launch_line(*this)) {
        if (w1 == 0) w3 = 0;
        w1 = I16(w1 + 1);
      }
      break;
    case 1: case 3: {
      const int16_t b = w3++;
      const bool first = w1 == 1;
      // The limit is drawn anew each frame. The first phase launches at b 4, 9, 14 and 19, now and
      // then also at 24; the second launches at least six.
      if (b <= (first ? 20 : 30) + random(5)) {
        if ((b + 1) % 5 == 0) launch(*this, !first);
      } else {
        w1 = I16(w1 + 1);
        w3 = 0;
        // With w2 at 4, this step and the one made before the next test take the ship 8 on, out of
        // the 7-pixel window, so it does not stop twice at one line.
        x = I16(x + w2);
      }
      break;
    }
    case 4: x = I16(x + w2); break;
    default: break;
  }
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_11() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  wave_flight(*this);
  // Fires on every 32nd frame: w7 is 31 when the test first holds.
  if (w7++ > 30) {
    w7 = 0;
    AttackStage1_1(0, 0);
  }
  FreeOutsideStandardBounds(*this);
}
