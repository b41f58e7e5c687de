// The battleship: flies back and forth on its float position, bombs upward
// from four hatches and fires down at the ship.
#include <cstdlib>
#include <cmath>

#include "stage5/battleship.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

enum : int16_t { kEntering = 0, kHeadingLeft = 2, kHeadingRight = 3, kLeaving = 4 };
enum : int16_t { kWatching = 0, kBombing = 10, kShooting = 12 };

// Velocity toward (tx, ty) at speed 3; kept for a zero vector.
void head_for(EnemyDefine& e, int tx, int ty) {
  const auto dx = static_cast<float>(tx - e.x), dy = static_cast<float>(ty - e.y);
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return;
  e.vx = 3.0f * dx / d;
  e.vy = 3.0f * dy / d;
}

void new_target(EnemyDefine& e) { e.w2 = I16(12 + random(120)); }

void fly(EnemyDefine& e, const BattleshipRules& r) {
  switch (e.w1) {
    case kEntering:
      if (e.x < 280) {
        e.w1 = kHeadingLeft;
        new_target(e);
        head_for(e, 60, e.w2);
      }
      e.fx -= 2.0f;
      break;
    case kHeadingLeft:
      e.fx += e.vx;
      e.fy += e.vy;
      if (e.x <= 60) {
        e.w1 = kHeadingRight;
        new_target(e);
        head_for(e, 280, e.w2);
      }
      break;
    case kHeadingRight:
      e.fx += e.vx;
      e.fy += e.vy;
      if (e.x >= 280) {
        e.w1 = kHeadingLeft;
        new_target(e);
        if (e.w3++ > r.passes) e.w1 = kLeaving;
        head_for(e, 40, e.w2);
      }
      break;
    case kLeaving:
      e.fx += e.vx;
      if (std::abs(static_cast<int>(72 - e.fy)) > 10) e.fy += e.fy < 72 ? 1.0f : -1.0f;
      break;
    default:
      break;
  }
  e.x = I16(static_cast<int>(e.fx));
  e.y = I16(static_cast<int>(e.fy));
}

// Horizontal offsets of the four bomb hatches.
int16_t hatch(const EnemyDefine& e, int n) {
  switch (n) {
    case 0: return I16((-e.width) / 4 + 15);
    case 1: return I16((-e.width) / 4 + 39);
    case 2: return I16(e.width / 4 - 9);
    default: return I16(e.width / 4 + 15);
  }
}

void attack(EnemyDefine& e, const BattleshipRules& r) {
  switch (e.w5) {
    case kWatching:
      if (e.y - e.height / 2 > Player.y && std::abs(e.x - Player.x) < 3 * e.width / 5 && e.w6 > 10) {
        e.w5 = kBombing;
        e.w6 = 0;
      } else if (e.y + e.height / 2 < Player.y && e.w6 > 10) {
        e.w5 = kShooting;
        e.w6 = 0;
      } else {
        ++e.w6;
      }
      break;
    case kBombing:
      if (e.w6 == 0) {
        for (int16_t n = 0; n < 4; ++n) {
          if (random(2) == 0) e.AttackStage1_4(hatch(e, n), I16((-e.height) / 2), n);
        }
      }
      // Bombs still charging ride along with their hatch.
      for (EnemyShotDefine& s : EnemyShot) {
        if (s.kind != 4 || s.owner != e.ownslot || s.owner2 < 0 || s.owner2 > 3) continue;
        s.ox = I16(e.x + hatch(e, s.owner2));
        s.oy = I16(e.y - e.height / 2);
      }
      if (e.w6++ > r.bomb_frames) {
        e.w5 = kWatching;
        e.w6 = 0;
      }
      break;
    case kShooting:
      e.w5 = kWatching;
      e.AttackStage1_3(I16((-e.width) / 4 + 32), I16(e.height / 2));
      e.AttackStage1_3(I16(e.width / 4 - 5), I16(e.height / 2));
      break;
    default:
      break;
  }
}

}  // namespace

bool OutsideShipBounds(const EnemyDefine& e) {
  const int16_t left = SpriteTable.width[0], right = SpriteTable.width[2];
  return e.x + right < -right || e.x - left > left + 320 || e.y < -e.height || e.y > e.height + 144;
}

void SinkWreck(EnemyDefine& e, bool stops_at_top) {
  ExploseAcross(e, 100);
  if (!stops_at_top || e.y - e.height / 2 > 0) ScrollWithGround(e);
  e.y = I16(e.y + e.w1);
  if (e.w2 % 2 == 0) ++e.w1;
  ++e.w2;
  if (e.x < -e.width || e.y < -e.height || e.y > e.height + 144) e.state = 0;
}

void MoveBattleship(EnemyDefine& e, const BattleshipRules& r) {
  if (e.state == 4) {
    SinkWreck(e, r.wreck_stops_at_top);
    return;
  }
  fly(e, r);
  attack(e, r);
  if (OutsideShipBounds(e)) e.state = 0;
}
