// The gunship: stops to fire bursts of shot pairs on its way in, on two
// diagonals and on its way out.
#include <algorithm>

#include "stage5/moves_common.h"

namespace {

enum : int16_t { kApproach = 0, kFirstDiagonal = 1, kReturn = 2, kSecondDiagonal = 3, kLeaving = 4,
                 kEntering = 5 };
constexpr int16_t kLastBurstFrame = 53;

// One frame of a 54-frame burst; six pairs of shots in all.
void fire(EnemyDefine& e) {
  ++e.burst;
  switch (e.burst % 10) {
    case 0: ShowFrame(e, 13); break;
    case 1: ShowFrame(e, 14); break;
    case 2:
      ShowFrame(e, 13);
      e.AttackStage1_5(4, 18);
      break;
    case 3: ShowFrame(e, 12); break;
    default: break;
  }
}

// Fires while `firing` holds; afterwards a finished burst moves on to `next`
// (with `bursts` done) and the ship steps by (dx, dy).
void burst_or_move(EnemyDefine& e, bool firing, int16_t next, int16_t bursts, int dx, int dy) {
  if (firing && e.burst <= kLastBurstFrame) {
    fire(e);
    return;
  }
  if (e.burst >= kLastBurstFrame) {
    e.w1 = next;
    e.w4 = bursts;
  }
  e.burst = 0;
  e.x = I16(e.x + dx);
  e.y = I16(e.y + dy);
}

}  // namespace

void EnemyDefine::MoveStage1_2() {
  if (state == 4) {
    ScrollWithGround(*this);
    Explose2(1, 0);
    ExploseOver(*this, 20);
    return;
  }
  if (w2 == 0) w2 = y > 72 ? 1 : 2;
  if (w3 == 0) w3 = I16(164 - y);
  const int climb = w2 == 1 ? -3 : 3;
  switch (w1) {
    case kEntering:
      burst_or_move(*this, x < 300 && w4 == 0, kApproach, 0, -3, 0);
      break;
    case kApproach:
      burst_or_move(*this, x - width / 2 < 120 && w4 == 0, kFirstDiagonal, 1, -3, 0);
      break;
    case kFirstDiagonal: {
      const bool crossed = (w2 == 1 && y < w3) || (w2 == 2 && y > w3);
      burst_or_move(*this, crossed && w4 == 1, kReturn, 2, 3, climb);
      break;
    }
    case kReturn:
      x = I16(x - 3);
      if (x - width / 2 < 120) {
        w1 = kSecondDiagonal;
        w3 = I16(std::max(143 - y, height / 2 + 7));
      }
      break;
    case kSecondDiagonal: {
      const bool crossed = (w2 == 1 && y > w3) || (w2 == 2 && y < w3);
      burst_or_move(*this, crossed && w4 == 2, kLeaving, 3, 3, -climb);
      break;
    }
    case kLeaving:
      x = I16(x - 3);
      break;
    default:
      break;
  }
  if (x < -width || x > width + 320 || y < -40 || y > 183) state = 0;
}
