// The dart, the crawler, and the two that wander in the right part of the
// screen: the gunboat with its beam and the phantom that turns invisible.
#include <cstdlib>

#include "stage4/crawler.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"
#include "stage4/wreck.h"

namespace {

// A leg of wandering: the mode word picks the direction, the steps word counts
// down; a new leg when the count runs out or the edge is reached.
struct Leg {
  int16_t& mode;
  int16_t& steps;
};

void new_leg(Leg l) {
  l.mode = random(2);
  l.steps = random(30);
}

// Moves by step toward mode 0's side while `forward` allows, toward mode 1's
// while `back` allows; both tests see the count before it falls.
template <class Forward, class Back>
void wander(Leg l, int16_t& pos, int step, Forward forward, Back back) {
  const int16_t c = l.steps--;
  if (l.mode == 0) {
    if (forward(c)) pos = I16(pos + step);
    else new_leg(l);
  } else {
    if (back(c)) pos = I16(pos - step);
    else new_leg(l);
  }
}

void gunboat_beam(EnemyDefine& e) {
  if (e.w6 > 0) {
    --e.w6;
    e.w5 = 0;
    for (EnemyShotDefine& s : EnemyShot) {
      if (s.state != 1 || s.kind != 7 || s.owner != e.ownslot) continue;
      s.ox = I16(e.x - e.width / 4);
      s.oy = I16(e.y + e.height / 4 + 3);
    }
  }
}
}  // namespace

void EnemyDefine::MoveStage1_3() {
  ScrollWithGround(*this);
  if (state == 4) {
    Explose1();
    return;
  }
  x = I16(x - 10);
  y = I16(y - w2 + 1);
  ShowSizedFrame(*this, 24 + w1);
  w1 = I16((w1 + 1) % 2);
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_4() {
  if (state == 4) {
    DriftingWreck(*this);
    return;
  }
  wander({w1, w3}, y, 1, [&](int16_t c) { return c > 0 && y + height / 2 < 144; },
         [&](int16_t c) { return c > 0 && y - height / 2 > 0; });
  wander({w2, w4}, x, -1, [&](int16_t c) { return c > 0 && x - width / 2 > 180; },
         [&](int16_t c) { return c > 0 && x + width / 2 < 320; });
  if (w5++ <= 30) {
    if (w7++ > 10) {
      w7 = 0;
      AttackStage1_9(0, 0);
    }
  } else if (std::abs(y - Player.y) < height) {
    w6 = 5;
    AttackStage1_7(I16((-width) / 4), I16(height / 4 + 3));
  } else {
    w5 = 20;
  }
  gunboat_beam(*this);
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_6() { MoveCrawler(*this, 5); }

void EnemyDefine::MoveStage1_7() {
  if (state == 4) {
    DriftingWreck(*this);
    return;
  }
  wander({w1, w3}, y, 2, [&](int16_t c) { return c >= 1 && y + height / 2 <= 143; },
         [&](int16_t c) { return c > 0 && y - height / 2 > 0; });
  wander({w2, w4}, x, -1, [&](int16_t c) { return c >= 1 && x - width / 2 >= 121; },
         [&](int16_t c) { return c >= 1 && x + width / 2 <= 319; });
  if (random(50) == 1 && w6 == 0) {
    w6 = 1;
    w7 = 8;
  }
  if (w6 == 1) {
    const int16_t g = w7--;
    if (g < 2) {
      w5 = I16(1 - w5);
      w7 = 0;
      w6 = 0;
      ShowSizedFrame(*this, 72);
    } else {
      const int16_t h = w5 == 0 ? I16(8 - w7) : w7;
      ShowSizedFrame(*this, 72 + h / 2);
    }
  }
  if (w8++ > 30) {
    w8 = 0;
    AttackStage1_8(I16((-width) / 2), 0);
  }
  FreeOutsideStandardBounds(*this);
}
