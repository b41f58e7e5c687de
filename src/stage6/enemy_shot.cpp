// Stage 6's enemy shots in flight: the spread shot, the big beam at its
// anchor, the tracing beam's segments and the charged shot's four parts.
#include "stage5/shot_moves.h"
#include "stage6/shots.h"

using namespace shotmove;

namespace {

bool out_of_bounds(const EnemyShotDefine& s) { return s.x > 320 || s.x < -20 || s.y > 144 || s.y < -10; }

void spread(EnemyShotDefine& s) {
  s.fx += s.vx;
  if (s.y + s.height <= 0) s.fy -= 1;
  else s.fy += s.vy;
  s.x = static_cast<int16_t>(s.fx);
  s.y = static_cast<int16_t>(s.fy);
  ShowShot(s, 0);
}

void big_beam(EnemyShotDefine& s) {
  const int16_t c = s.anim++;
  if (c < 4) {
    // The counter is already stepped, 1 to 4 here, so the entries run 4, 5, 5, 6 while the beam
    // stays on the boss's anchor.
    const int entry = 4 + s.anim / 2;
    s.sprite = EnemyShotTable.sprite[entry];
    s.height = EnemyShotTable.height[entry];
    s.x = s.ox;
    s.y = s.oy;
  } else {
    s.x = static_cast<int16_t>(s.x - 16);
  }
}

// The head homes for 55 frames; every segment hands the direction it flew
// with to the next segment of the same beam, one frame later.
void trace(EnemyShotDefine& s) {
  s.fx += 7.5f * DirectionX(s.direction);
  s.fy += 7.5f * DirectionY(s.direction);
  s.x = static_cast<int16_t>(s.fx);
  s.y = static_cast<int16_t>(s.fy);
  if (s.segment < 9) {
    const uint8_t n = s.segments[s.segment + 1];
    if (n < kEnemyShotCount) {
      EnemyShotDefine& next = EnemyShot[n];
      // The slot may hold another shot by now, so kind, place, owner and head slot must all match.
      // The old previous is passed on before it is overwritten below, which gives the one-frame
      // lag.
      if (next.state == 1 && next.kind == 4 && next.segment == s.segment + 1 && next.owner == s.owner &&
          next.segments[0] == s.segments[0]) {
        next.param = s.previous;
      }
    }
  }
  s.previous = s.direction;
  const int16_t c = s.anim++;
  if (s.segment == 0 && c < 55) {
    if (c % 2 == 0) {
      const int16_t t = TurnTowardPlayer(s.x, s.y, s.direction);
      // A turn is dropped when the new direction would at once call for the way back; otherwise
      // the head would swing between two directions on either side of the ship.
      if (t != s.direction && TurnTowardPlayer(s.x, s.y, t) != s.direction) {
        s.direction = static_cast<uint8_t>(t);
        s.param = t;
      }
    }
  } else {
    s.direction = static_cast<uint8_t>(s.param);
  }
  // Direction 0 would give entry 20, just before the eight segment frames.
  if (s.direction != 0) ShowShot(s, SegmentEntry(s.direction));
  if (s.x > s.width + 320 || s.x < -s.width || s.y > s.height + 144 || s.y < -s.height) retire(s);
}

void charged(EnemyShotDefine& s) {
  if (s.state == 1) s.x = static_cast<int16_t>(s.x - 6);
  const int16_t c = s.anim++;
  if (c < 5) {
    // Over five frames the parts fan out to 20 and 10 pixels above and below; the inner two also
    // gain 10 pixels to the left.
    constexpr int kDy[4] = {-4, -2, 2, 4};
    s.y = static_cast<int16_t>(s.y + kDy[s.param & 3]);
    if (s.state == 1 && (s.param == 1 || s.param == 2)) s.x = static_cast<int16_t>(s.x - 2);
    ShowShot(s, 1);
  } else {
    ShowShot(s, s.anim % 2 == 0 ? 2 : 3);
  }
  if (s.state == 3) {
    s.x = static_cast<int16_t>(s.x - ScrollSpeed);
    s.damage = 5;
    burst(s, PlayerShotTable, 70, 9);
  }
  if (s.state != 0 && out_of_bounds(s)) retire(s);
}

}  // namespace

void EnemyShotDefine::Move(PlayerDefine&) {
  switch (kind) {
    case 4: trace(*this); return;
    case 10: charged(*this); return;
    case 1: spread(*this); break;
    case 2: big_beam(*this); break;
    default: return;
  }
  // Only the spread shot and the big beam get here; the other two moving kinds end their flight in
  // their own routines.
  if (state == 2) burst(*this, PlayerShotTable, 4, 5);
  if (state != 0 && out_of_bounds(*this)) retire(*this);
}
