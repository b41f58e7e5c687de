// The enemies of the cave's walls: hatches, wall turrets, blocks and crawlers.
#include "stage3/enemies.h"
#include "stage5/enemy_math.h"

namespace {

// Runs the wall enemies one frame at a time, carrying them along with the scrolling ground. The
// two hatch kinds share one routine and differ only in dir, while turrets read their wall and side
// from w5 as Init set it. Crawlers probe the terrain with wall_at at two points, a quarter of
// their width to either side, before they rise or drop.
constexpr int kHatch = 12, kBlock = 60, kCrawler = 108;

bool wall_at(int x, int y) { return Point(I16(x), I16(y), kCrushLo, kCrushHi) != 0; }

// w1 is the phase: wait 21 calls, open over 8, fire, close over 8. Closing starts from w2 = 8, so
// the pictures run 3, 3, 2, 2, 1, 1, 0, 0, the opening in reverse.
void hatch(EnemyDefine& e, int16_t dir) {
  if (e.state == 4) {
    e.x = I16(e.x - (dir > 0 ? 2 : 1) * ScrollSpeed);
    e.Explose1();
    return;
  }
  ScrollWithGround(e);
  switch (e.w1) {
    case 0:
      if (++e.w2 > 20) {
        e.w1 = 1;
        e.w2 = 0;
      }
      break;
    case 1:
      Show(e, kHatch + e.w2 / 2);
      if (++e.w2 > 7) {
        e.AttackStage1_5(0, I16(-8 * dir), dir);
        e.w1 = 2;
      }
      break;
    default:
      Show(e, kHatch + (e.w2 - 1) / 2);
      if (--e.w2 <= 0) e.w1 = e.w2 = 0;
      break;
  }
  FreeOutsideStandardBounds(e);
}

}  // namespace

void EnemyDefine::MoveStage1_2() { hatch(*this, 1); }
void EnemyDefine::MoveStage1_3() { hatch(*this, -1); }

void EnemyDefine::MoveStage1_4() {
  const bool lower = (w5 & 2) != 0, right_side = (w5 & 1) != 0;
  if (state == 4) {
    ScrollWithGround(*this);
    y = I16(y + (lower ? 2 : -2));
    ExploseOver(*this, 30);
  } else if (w1 == 0) {
    Show(*this, right_side ? 36 : 39);
    y = I16(y + (lower ? -2 : 2));
    if (lower ? y <= 144 - height / 2 : y >= height / 2) w1 = 1;
  } else {
    ScrollWithGround(*this);
    const int base = right_side ? 36 : 39;
    if (w1 == 1) {
      Show(*this, base + 1 + w2 / 5);
      if (++w2 > 9) {
        w1 = 2;
        // Starting at 8 brings the first chance to fire on the third call; after that it comes
        // every 11 calls.
        w2 = 8;
      }
    } else if (w2++ >= 10) {
      w2 = 0;
      // A turret holds its fire once the ship lies wholly behind it.
      const int ship_left = Player.x - Player.width / 2, ship_right = Player.x + Player.width / 2;
      if (!right_side && ship_right > x - width / 2) AttackStage1_1(I16(width / 2), 0);
      if (right_side && ship_left < x + width / 2) AttackStage1_1(I16(-width / 2), 0);
    }
  }
  if (x < -width || y < -height || y > height + 144) state = 0;
}

void EnemyDefine::MoveStage1_6() {
  ScrollWithGround(*this);
  if (state == 4) {
    ExploseOver(*this, 10);
    if (debris <= 10) ++w1;
    if (w1 > 7) Explose1();
  } else if (hitpoint >= 3 && hitpoint <= 10) {
    Show(*this, kBlock + (10 - hitpoint) / 2);
  }
  if (x < -width) state = 0;
}

void EnemyDefine::MoveStage1_8() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  ScrollWithGround(*this);
  const int qw = width / 4, hh = height / 2;
  if (hitpoint >= 3) {
    x = I16(x + (w1 == 1 ? 1 : -1));
    if (w2 == 0) {
      y = I16(y - 6);
      if (--w3 <= 0 || wall_at(x - qw, y - hh) || wall_at(x + qw, y - hh)) {
        w2 = 1;
        w3 = I16(random(80) + 10);
      }
    } else {
      y = I16(y + 1);
      if (--w3 <= 0) {
        w2 = 0;
        w3 = I16(random(10) + 2);
      }
    }
    Show(*this, kCrawler + w4 / 5);
    w4 = I16((w4 + 1) % 15);
  } else {
    // Below 3 hit points it no longer crawls or jumps, but sinks until either lower probe meets
    // the wall.
    if (!wall_at(x - qw, y + hh) && !wall_at(x + qw, y + hh)) y = I16(y + 1);
    Show(*this, kCrawler + 3);
  }
  if (w5++ > 30) {
    w5 = 0;
    // A weakened crawler shifts the shot two fifths of its height toward the ship: 8 pixels for a
    // height of 20.
    const int16_t dy = hitpoint >= 3 ? 0 : I16((Player.y < y ? -2 : 2) * height / 5);
    AttackStage1_1(0, dy);
  }
  FreeOutsideStandardBounds(*this);
}
