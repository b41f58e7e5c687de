/*
 * Carries an enemy through a chain of modes in w1: it falls or rises until scenery or a time limit
 * stops it, slows down, crawls while firing, then flies and slows once more and slides out to the
 * left. MoveCrawler runs one frame and counts it in w3, while w2 limits the length of a flight and
 * w4 sets its speed. A starting mode and limit must be in w1 and w2 before the first call.
 */
#include "stage4/crawler.h"

#include <initializer_list>

#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

// The colours a crawler lands on.
constexpr int16_t kSceneryLo = 80, kSceneryHi = 95;

enum : int16_t {
  kDropping, kLanding, kRising, kDocking, kDroppingAgain, kSettling, kRisingAgain, kLifting, kLeaving
};

bool scenery_at(const EnemyDefine& e, int y) {
  for (int x : {e.x - e.width / 2 + 8, e.x + e.width / 2 + 8, e.x - e.width / 4, e.x + e.width / 4}) {
    if (Point(I16(x), I16(y), kSceneryLo, kSceneryHi)) return true;
  }
  return false;
}
// Probes a full height from y, so a leg ends short of the surface, and new_leg() and slow() still
// move the crawler on.
bool scenery_below(const EnemyDefine& e) { return scenery_at(e, e.y + e.height); }
bool scenery_above(const EnemyDefine& e) { return scenery_at(e, e.y - e.height); }

// Falling (dir 1) or rising (dir -1), faster for the first ten steps.
void fall(EnemyDefine& e, int dir) {
  // The steps are 0, 0, 1, 1, 1, 2, 2, 2, 3, 3 and then 4 a frame.
  const int16_t s = e.w4++;
  e.y = I16(e.y + dir * (s < 10 ? (s + 1) / 3 : 4));
}

// The slowing of a landing: w3 is the counter after its step.
void slow(EnemyDefine& e, int dir) { e.y = I16(e.y + dir * ((10 - e.w3) / 3)); }

void new_leg(EnemyDefine& e, int16_t mode, int dy) {
  e.w1 = mode;
  e.w3 = 0;
  e.w4 = 0;
  e.y = I16(e.y + dy);
}

// The crawl frame at phase p; a negative phase shows its non-negative
// remainder and never fires.
void crawl_frame(EnemyDefine& e, int row, int p) {
  static constexpr int kFrames[8] = {1, 1, 2, 2, 2, 1, 1, 0};
  const int m = ((p % 8) + 8) % 8;
  if (p >= 0 && m == 4) {
    e.AttackStage1_6(-20, -13, -8, 0);
    e.AttackStage1_6(-20, 13, -8, 0);
  }
  ShowSizedFrame(e, Tables::kRowLength * row + kFrames[m]);
}

void crawl_step(EnemyDefine& e, int row) {
  // After a full landing the crawl shows phases 1 to 46, firing at 4, 12, 20, 28, 36 and 44.
  if (e.w3 == 57) {
    e.w1 = e.y < 72 ? kDroppingAgain : kRisingAgain;
    e.w3 = 0;
    e.w4 = 0;
    ShowSizedFrame(e, Tables::kRowLength * row);
  } else {
    crawl_frame(e, row, e.w3 - 10);
  }
}

}  // namespace

void MoveCrawler(EnemyDefine& e, int row) {
  if (e.state == 4) {
    ScrollWithGround(e);
    e.Explose1();
    return;
  }
  const int16_t c = e.w3++;
  switch (e.w1) {
    case kDropping:
      if (c >= e.w2 || scenery_below(e)) {
        new_leg(e, kLanding, 4);
        e.w2 = I16(10 + random(15));
      } else {
        fall(e, 1);
      }
      break;
    case kLanding:
      if (c > 9) crawl_step(e, row);
      else slow(e, 1);
      break;
    case kRising:
      if (c < e.w2) {
        fall(e, -1);
      } else {
        new_leg(e, kDocking, -4);
        e.w2 = I16(10 + random(15));
      }
      break;
    case kDocking:
      // Scenery overhead starts the crawl early, with w3 - 10 still negative, so the frames run
      // but nothing is fired until the phase turns positive.
      if (c > 9 || scenery_above(e)) crawl_step(e, row);
      else slow(e, -1);
      break;
    case kDroppingAgain:
      if (c >= e.w2 || scenery_below(e)) new_leg(e, kSettling, 4);
      else fall(e, 1);
      break;
    case kRisingAgain:
      if (c >= e.w2 || scenery_above(e)) new_leg(e, kLifting, -4);
      else fall(e, -1);
      break;
    case kSettling: case kLifting:
      if (c == 10) {
        e.w1 = kLeaving;
        e.w3 = 0;
      } else {
        slow(e, e.w1 == kSettling ? 1 : -1);
      }
      break;
    case kLeaving:
      if (c > 46) {
        e.x = I16(e.x - 6);
        ShowSizedFrame(e, Tables::kRowLength * row);
      } else {
        crawl_frame(e, row, e.w3);
      }
      break;
    default: break;
  }
  if (e.x < -e.width) e.state = 0;
}
