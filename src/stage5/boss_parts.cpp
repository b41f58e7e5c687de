// The boss's jaws, which open, close, shoot and fire a beam from the mouth,
// and its gun, which turns toward the ship and fires pairs of shots.
#include <algorithm>

#include "stage5/boss.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

// The jaws' own geometry: the upper one above the body, the lower one below.
struct JawShape {
  int16_t frame;
  int16_t sign;       // -1 above the body, +1 below
  int16_t open_gap;   // distance from the body when fully open
  int16_t close_gap;  // distance when closed
  int16_t shot_dy;
  int16_t beam_dy;
};
constexpr JawShape kUpperJaw = {181, -1, 44, 37, 16, -4};
constexpr JawShape kLowerJaw = {182, 1, 41, 34, -13, 8};

void jaw_mode(EnemyDefine& e, const JawShape& s, const EnemyDefine* body) {
  const int gap = body ? s.sign * (e.y - body->y) : 0;
  switch (e.w1) {
    case kJawClosed:
      if (e.w2++ > 50) {
        e.w1 = kJawOpening;
        e.w2 = 0;
      }
      break;
    case kJawOpening:
      if (!body) break;
      if (gap >= s.open_gap) e.w1 = kJawOpen;
      else e.y = I16(e.y + s.sign);
      break;
    case kJawOpen:
      if (e.w2++ > 50 && body && body->w4 == 5) {
        e.w1 = kJawClosing;
        e.w2 = 0;
      }
      break;
    case kJawClosing:
      if (!body) break;
      if (gap <= s.close_gap) e.w1 = kJawClosed;
      else e.y = I16(e.y - s.sign);
      break;
    default:
      break;
  }
}

void jaw_alive(EnemyDefine& e, const JawShape& s, const EnemyDefine* body) {
  ShowSizedFrame(e, s.frame);
  jaw_mode(e, s, body);
  if (e.w3++ > 20) {
    e.AttackStage1_6(-26, s.shot_dy, -10, 0);
    e.w3 = 0;
  }
  const auto beam_dx = I16((-e.width) / 2 - 32);
  if (e.w5++ > 80) {
    e.AttackStage1_7(beam_dx, s.beam_dy);
    e.w6 = 5;
  }
  if (e.w6 > 0) {
    --e.w6;
    e.w5 = 0;
    // The beam leaves from the mouth as the jaw moves.
    for (EnemyShotDefine& shot : EnemyShot) {
      if (shot.state != 1 || shot.kind != 7 || shot.owner != e.ownslot) continue;
      shot.ox = I16(e.x - e.width / 2 - 32);
      shot.oy = I16(e.y + s.beam_dy);
    }
  }
}

// While the body lives a jaw cannot die; with the body it breaks up and sinks.
void jaw_dying(EnemyDefine& e, const EnemyDefine* body) {
  if (!body || body->state != 4) {
    e.state = 1;
    return;
  }
  ExploseAcross(e, 100);
  e.y = I16(e.y + 4);
  if (e.y > e.height + 144) e.state = 0;
}

void jaw(EnemyDefine& e, const JawShape& s) {
  const EnemyDefine* body = BossBodyOf(e.w8);
  if (e.state == 4) jaw_dying(e, body);
  else jaw_alive(e, s, body);
}

// Gun tables by aim index (0 highest, 2 level, 4 lowest).
constexpr int16_t kIdleFrame[5] = {170, 165, 168, 166, 169};
constexpr int16_t kIdleOffset[5][2] = {{-10, -7}, {-5, -2}, {-15, -1}, {-5, 2}, {-10, 5}};
constexpr int16_t kFiringFrame[5] = {156, -1, 159, -1, 162};
constexpr int16_t kShotDy[5] = {-8, 0, 0, 0, 5};
enum : int16_t { kLevel = 0, kUp = 1, kDown = 2 };

// One step of the gun toward the ship; it fires only from the three main positions.
void aim(EnemyDefine& e) {
  const int below = (Player.y - e.y) * 6, above = (e.y - Player.y) * 6, h = (e.x - Player.x) * 2;
  const bool level = h >= below && h >= above;
  switch (e.w2) {
    case kLevel:
      if (below >= h) e.w3 = I16(std::min(e.w3 + 1, 4));
      if (above >= h) e.w3 = I16(std::max(e.w3 - 1, 0));
      break;
    case kUp:
      if (below >= h) e.w3 = I16(std::min(e.w3 + 1, 4));
      if (level && e.w3 < 2) ++e.w3;
      break;
    case kDown:
      if (above >= h) e.w3 = I16(std::max(e.w3 - 1, 0));
      if (level && e.w3 > 2) --e.w3;
      break;
    default:
      break;
  }
  if (e.w3 == 4) e.w2 = kDown;
  if (e.w3 == 0) e.w2 = kUp;
  if (e.w3 == 2) e.w2 = kLevel;
}

void gun_frame(EnemyDefine& e, int entry, const int16_t (&offset)[2]) {
  ShowSizedFrame(e, entry);
  e.w7 = offset[0];
  e.w8 = offset[1];
}

void gun_alive(EnemyDefine& e) {
  const EnemyDefine* body = BossBodyOf(e.w1);
  if (body) {
    e.x = I16(body->x - body->width / 2);
    e.y = body->y;
  }
  const int16_t body_state = body ? body->state : 0;
  if (body_state != 1) {
    e.state = body_state;
    return;
  }
  const int16_t i = e.w3;
  if (i < 0 || i > 4) return;
  if (e.w4 == 0) {
    aim(e);
    if (e.w6++ > 20 && e.w3 % 2 == 0) {
      e.w6 = 0;
      e.w4 = 1;
    }
    gun_frame(e, kIdleFrame[e.w3], kIdleOffset[e.w3]);
    return;
  }
  if (e.w6++ > 30) {
    e.w6 = 0;
    e.w4 = 0;
  }
  if (kFiringFrame[i] < 0) return;
  gun_frame(e, kFiringFrame[i] + e.w5, kIdleOffset[i]);
  if (e.w5 == 1) {
    const int dx = (-e.width) / 2 + (i == 0 || i == 4 ? 16 : 0);
    const int dy = 2 * (random(3) - 1) + kShotDy[i];
    e.AttackStage1_Boss(I16(dx), I16(dy), 0);
  }
  e.w5 = I16((e.w5 + 1) % 3);
}

void gun_dying(EnemyDefine& e) {
  ExploseOver(e, 5);
  e.Explose1();
  const EnemyDefine* body = BossBodyOf(e.w1);
  if (body && body->state == 4) e.y = I16(e.y + 4);
}

}  // namespace

void EnemyDefine::MoveStage1_15() { jaw(*this, kUpperJaw); }

void EnemyDefine::MoveStage1_16() { jaw(*this, kLowerJaw); }

void EnemyDefine::MoveStage1_Boss2() {
  if (state == 4) gun_dying(*this);
  else gun_alive(*this);
}
