// The big ships: the battleship and the laser ship with its two gun pods.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "stage5/battleship.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

// Flight modes held in w1: an entry leg hands over to a heading leg, then pauses and headings
// alternate between the two sides until kLeaving.
enum : int16_t { kFromRight, kFromLeft, kHeadingLeft, kHeadingRight, kLeaving, kPauseLeft, kPauseRight };
enum : int16_t { kPodClosed, kPodOpening, kPodFiring, kPodClosing };

constexpr int16_t kUpperPod = 11, kLowerPod = 12;

// Velocity toward (w5, w2) at the cruising speed; kept for a zero vector.
void aim(EnemyDefine& e) {
  const auto dx = static_cast<float>(e.w5 - e.x), dy = static_cast<float>(e.w2 - e.y);
  // Scales the offset to length 1.5: dx -30 and dy 40 give d 50 and a velocity of (-0.9, 1.2).
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return;
  e.vx = 1.5f * dx / d;
  e.vy = 1.5f * dy / d;
}

// A new target: its height first, then its x near one turn line (60 + r on
// the left, 260 - r on the right, r below 50).
enum class Line { kLeft, kRight };
void turn(EnemyDefine& e, int16_t mode, Line line) {
  e.w1 = mode;
  e.w2 = I16(12 + random(120));
  e.w5 = line == Line::kLeft ? I16(60 + random(50)) : I16(260 - random(50));
  aim(e);
}

// Motion adds up in fx and fy, because speeds below one pixel would be lost in x and y. The
// integers are refreshed last, so the tests here see the previous frame's position.
void fly(EnemyDefine& e) {
  switch (e.w1) {
    case kFromRight:
      if (e.x < 280) turn(e, kHeadingLeft, Line::kLeft);
      e.fx -= 2.0f;
      break;
    case kFromLeft:
      if (e.x > e.w5) turn(e, kHeadingRight, Line::kRight);
      e.fx += 2.0f;
      break;
    case kHeadingLeft:
      e.fx += e.vx;
      e.fy += e.vy;
      // The next leg is aimed before the pause; vx and vy then wait unused until it ends.
      if (e.x <= e.w5) turn(e, kPauseLeft, Line::kRight);
      break;
    case kHeadingRight:
      e.fx += e.vx;
      e.fy += e.vy;
      if (e.x >= e.w5) {
        turn(e, kPauseRight, Line::kLeft);
        // Counted from 0, the twelfth arrival on the right finds w3 at 11 and leaves instead of
        // pausing. The turn just made points vx left, which carries the ship out.
        if (e.w3++ > 10) e.w1 = kLeaving;
      }
      break;
    case kPauseLeft: case kPauseRight:
      // From 0, 51 calls wait and the next one changes the mode.
      if (e.w4++ > 50) {
        e.w1 = e.w1 == kPauseLeft ? kHeadingRight : kHeadingLeft;
        e.w4 = 0;
      }
      break;
    case kLeaving:
      e.fx += e.vx;
      if (std::abs(static_cast<int>(72 - e.fy)) > 10) e.fy += e.fy < 72 ? 1.0f : -1.0f;
      break;
    default: break;
  }
  e.x = I16(static_cast<int>(e.fx));
  e.y = I16(static_cast<int>(e.fy));
}

// The segments of the ship's laser in pool order: they grow from the muzzle
// one a frame, parked off screen until reached, and fold back from c = 100.
void place_segments(const EnemyDefine& e, int c) {
  const int muzzle = e.x - e.width / 2 - 14;
  int a = 0;
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.kind != 11 || s.owner != e.ownslot || s.state != 1) continue;
    s.oy = I16(e.y - 2);
    if (c < 100) s.ox = I16(a < c - 72 ? muzzle - 24 * a : -40);
    else s.ox = I16(a <= c - 100 ? muzzle : muzzle - 24 * (a - (c - 100)));
    ++a;
  }
}

// Once the player comes within the ship's height, w8 latches and the cycle runs to its end even if
// the player moves away. w6 counts only while latched.
void laser(EnemyDefine& e) {
  if (e.w8 != 1) {
    if (std::abs(Player.y - e.y) < e.height) e.w8 = 1;
    return;
  }
  if (e.w6++ <= 70) return;
  const int c = e.w6;
  // 72 is the first count to get past the test above, so the attack is made once a cycle.
  if (c == 72) e.AttackStage1_12(I16((-e.width) / 2 - 14), -2);
  place_segments(e, c);
  if (c > 104) {
    // Restarting at 30 makes later charges shorter: 41 waiting calls instead of the 71 from 0.
    e.w6 = 30;
    e.w8 = 0;
    for (EnemyShotDefine& s : EnemyShot) {
      if (s.kind != 11 || s.owner != e.ownslot || s.state != 1) continue;
      s.state = 0;
      s.owner = 0;
    }
  }
}

// The ship's pod in its link, when that slot still holds it.
EnemyDefine* pod(const EnemyDefine& ship, int16_t link, int16_t kind) {
  EnemyDefine* p = SlotOf(link);
  return p && p->state != 0 && p->kind == kind && p->link1 == ship.ownslot ? p : nullptr;
}

struct Pods {
  EnemyDefine* upper;
  EnemyDefine* lower;
};
Pods pods(const EnemyDefine& e) { return {pod(e, e.link1, kUpperPod), pod(e, e.link2, kLowerPod)}; }

// Pods never move themselves; their place comes from here.
void carry_pods(const EnemyDefine& e) {
  const Pods p = pods(e);
  if (p.upper) {
    p.upper->x = I16(e.x + 29);
    p.upper->y = I16(e.y - e.height / 2 + 3);
  }
  if (p.lower) {
    p.lower->x = I16(e.x + 29);
    p.lower->y = I16(e.y + e.height / 2 - 9);
  }
}

void set_pods(const EnemyDefine& e, int16_t state) {
  const Pods p = pods(e);
  for (EnemyDefine* q : {p.upper, p.lower}) {
    if (q) q->state = state;
  }
}

bool faces(const EnemyDefine& pod) { return pod.kind == kUpperPod ? Player.y < pod.y : Player.y > pod.y; }

void gun_pod(EnemyDefine& e) {
  if (e.state == 4) {
    e.Explose1();
    return;
  }
  const int row = 12 * e.kind;
  switch (e.w1) {
    case kPodClosed:
      if (faces(e)) e.w1 = kPodOpening;
      break;
    case kPodOpening:
      // w2 goes from 1 to 12 here, which shows frames 0 to 3 of the row.
      if (e.w2++ <= 11) {
        ShowFrame(e, row + e.w2 / 4);
      } else {
        e.w1 = kPodFiring;
        e.w2 = 0;
      }
      break;
    case kPodFiring: {
      ++e.w2;
      // Volleys leave at counts 1, 11, 21, 31 and 41, three shots each.
      if (e.w2 % 10 == 1) {
        const int dir = e.kind == kUpperPod ? -1 : 1;
        const int side = Player.x < e.x ? -1 : 1;
        for (auto [vx, vy] : {std::pair{8, 0}, std::pair{7, 2}, std::pair{6, 4}}) {
          e.AttackStage1_13(0, 0, I16(side * vx), I16(dir * vy));
        }
      }
      if (e.w2 == 50) {
        // A player level with the pod counts as neither faced nor gone: a closed pod stays closed
        // and a firing one starts another round.
        const bool gone = e.kind == kUpperPod ? e.y < Player.y : Player.y < e.y;
        e.w1 = gone ? kPodClosing : kPodFiring;
        e.w2 = gone ? 11 : 0;
      }
      break;
    }
    case kPodClosing:
      // The last decrement leaves w2 at -1, so it must be cleared before the next opening.
      if (e.w2-- != 0) {
        ShowFrame(e, row + e.w2 / 4);
      } else {
        e.w1 = kPodClosed;
        e.w2 = 0;
      }
      break;
    default: break;
  }
}

}  // namespace

void EnemyDefine::MoveStage1_1() { MoveBattleship(*this, {.passes = 5, .bomb_frames = 12, .wreck_stops_at_top = true}); }

void EnemyDefine::MoveStage1_2() {
  if (state == 4) {
    if (w1 == 0) {
      for (EnemyShotDefine& s : EnemyShot) {
        if (s.state == 1 && s.owner == ownslot) s.state = 0;
      }
      w1 = 1;
      set_pods(*this, 4);
    }
    SinkWreck(*this, true);
    return;
  }
  // The ship moves first, since the laser and the pods are placed from its new x and y.
  fly(*this);
  laser(*this);
  carry_pods(*this);
  if (OutsideShipBounds(*this)) {
    set_pods(*this, 0);
    state = 0;
  }
}

void EnemyDefine::MoveStage1_12() { gun_pod(*this); }

void EnemyDefine::MoveStage1_13() { gun_pod(*this); }
