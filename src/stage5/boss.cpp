// The boss: a body that bites between its two jaws and sways the group up
// and down, a gun at its front, and the death that ends the stage.
#include "stage5/boss.h"

#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

enum : int16_t { kArriving = 0, kResting = 5, kBiteUp = 6, kBackDown = 7, kBiteDown = 8, kBackUp = 9 };
constexpr int16_t kClearCountdown = 50;
constexpr int16_t kDebrisAtClear = 75;

// Moves the body and both jaws vertically.
void shift(EnemyDefine& body, EnemyDefine* upper, EnemyDefine* lower, int dy) {
  body.y = I16(body.y + dy);
  if (upper) upper->y = I16(upper->y + dy);
  if (lower) lower->y = I16(lower->y + dy);
}

bool open_and_waiting(const EnemyDefine* jaw) { return jaw && jaw->w1 == kJawOpen; }

void phase(EnemyDefine& e, EnemyDefine* upper, EnemyDefine* lower) {
  switch (e.w4) {
    case kArriving:
      if (e.y < 72) shift(e, upper, lower, 1);
      else e.w4 = kResting;
      break;
    case kResting:
      if (open_and_waiting(upper) && open_and_waiting(lower) && e.w5++ > 5) {
        e.w4 = I16(kBiteUp + 2 * random(2));
        e.w5 = 0;
      }
      break;
    case kBiteUp:
      if (upper && e.y - upper->y >= 35) e.y = I16(e.y - 1);
      else e.w4 = I16(kBiteDown + random(2));
      break;
    case kBackDown:
      if (upper && e.y - upper->y > 44) e.y = I16(e.y - 1);
      else e.w4 = kResting;
      break;
    case kBiteDown:
      if (lower && lower->y - e.y >= 32) e.y = I16(e.y + 1);
      else e.w4 = I16(kBiteUp + random(2));
      break;
    case kBackUp:
      if (lower && lower->y - e.y > 41) e.y = I16(e.y + 1);
      else e.w4 = kResting;
      break;
    default:
      break;
  }
}

void sway(EnemyDefine& e, EnemyDefine* upper, EnemyDefine* lower) {
  if (e.w4 == kArriving) return;
  if (e.w5 == 0) {
    if (e.y > 50) shift(e, upper, lower, -1);
    else e.w5 = 1;
  } else if (e.w5 == 1) {
    if (e.y < 94) shift(e, upper, lower, 1);
    else e.w5 = 0;
  }
}

void alive(EnemyDefine& e) {
  ShowSizedFrame(e, 180);
  EnemyDefine* upper = SlotOf(e.w2);
  EnemyDefine* lower = SlotOf(e.w3);
  if (upper) upper->state = 1;
  if (lower) lower->state = 1;
  BossEnergy = e.hitpoint;
  phase(e, upper, lower);
  sway(e, upper, lower);
  if (upper && lower) {
    lower->w1 = upper->w1;
    lower->w2 = upper->w2;
    lower->w3 = upper->w3;
    lower->w5 = upper->w5;
    lower->w6 = upper->w6;
  }
}

void dying(EnemyDefine& e) {
  if (e.w1 == 0) {
    e.w1 = 1;
    for (EnemyDefine& part : Enemy) {
      if (part.state != 0 && (part.kind == 14 || part.kind == 15 || part.kind == 21)) part.state = 4;
    }
  }
  ExploseAcross(e, 100);
  if (e.debris > 70) e.Explose1();
  if (e.debris == kDebrisAtClear) clear = kClearCountdown;
  // Kept until the countdown runs, however low it has sunk.
  const bool gone = e.x < -e.width || e.y < -e.height || e.y > 2 * e.height + 144;
  if (gone && e.debris >= kDebrisAtClear) e.state = 0;
  e.y = I16(e.y + 4);
}

}  // namespace

EnemyDefine* BossBodyOf(int16_t slot) {
  EnemyDefine* body = SlotOf(slot);
  return body && body->kind == 20 ? body : nullptr;
}

void EnemyDefine::MoveStage1_Boss() {
  if (state == 4) dying(*this);
  else alive(*this);
}
