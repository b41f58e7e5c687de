// The rock and its fragments, the turrets, guns, drifters, carriers, spreaders,
// the dodger and the crawler.
#include "engine/collide.h"
#include "engine/spawn.h"
#include "stage1/enemies.h"
#include "stage5/enemy_math.h"

namespace {

// y is the sprite's middle, so half the height leads to its top edge.
int16_t top(const EnemyDefine& e) { return static_cast<int16_t>(e.y - e.height / 2); }
int16_t ship_top() { return static_cast<int16_t>(Player.y - Player.height / 2); }

void turret(EnemyDefine& e, bool fires) {
  if (e.state == 4) return DyingStep(e);
  Scroll(e);
  // fires is tested first, so the count stands still while the ship is on the wrong side and goes
  // on from there later.
  if (fires && Every(e.w1, 22)) e.AttackStage1_2(static_cast<int16_t>(e.width / 2), static_cast<int16_t>(e.height / 2));
  if (e.x < -40) e.state = 0;
}

void spreader(EnemyDefine& e, void (EnemyDefine::*attack)()) {
  if (e.state == 4) return DyingStep(e);
  Scroll(e);
  // Both spreader kinds share this body and differ only in the attack passed in.
  if (Every(e.w1, 32)) (e.*attack)();
  if (e.x < -40) e.state = 0;
}

// Kind 15's one item, dropped in the first dying frame that finds a free slot.
void drop_item(EnemyDefine& e) {
  // w4 is tested first, so once an item has been dropped DropItem is not called again. EnemyDie
  // has set it to 0 for this use.
  if (e.w4 == 0 && DropItem(e.x, e.y)) e.w4 = 1;
}

bool wall(int x, int y) { return Point(static_cast<int16_t>(x), static_cast<int16_t>(y), 80, 111); }

}  // namespace

void EnemyDefine::MoveStage1_4() {
  if (state == 4) return DyingStep(*this);
  Scroll(*this);
  if (x - width / 2 < -90) state = 0;
}

void EnemyDefine::MoveStage1_5() {
  if (state == 4) return DyingStep(*this);
  // The velocity is subtracted, so the vx = ScrollSpeed that the script gives a fragment moves it
  // left along with Scroll.
  x = static_cast<int16_t>(x - vx);
  y = static_cast<int16_t>(y - vy);
  if (x - width / 2 < -40 || x > 360 || y - height / 2 < -30 || y >= 175) state = 0;
}

// This turret fires only while the ship's top is higher than its own; MoveStage1_11 is the
// opposite.
void EnemyDefine::MoveStage1_10() { turret(*this, top(*this) > ship_top()); }
void EnemyDefine::MoveStage1_11() { turret(*this, top(*this) < ship_top()); }

void EnemyDefine::MoveStage1_12() {
  if (state == 4) return DyingStep(*this);
  Scroll(*this);
  if (Every(w1, 52)) AttackStage1_3(static_cast<int16_t>(width / 2), static_cast<int16_t>(height / 2));
  if (x < -40) state = 0;
}

void EnemyDefine::MoveStage1_13() {
  if (state == 4) return DyingStep(*this);
  Scroll(*this);
  // A cycle of 40 calls, ten for each of the frames 0 to 3.
  w1 = static_cast<int16_t>((w1 + 1) % 40);
  Show(12, static_cast<int16_t>(w1 / 10));
  if (x < -40) state = 0;
}

void EnemyDefine::MoveStage1_16() {
  if (state == 4) {
    drop_item(*this);
    return DyingStep(*this);
  }
  if (w1 == 1) {
    Scroll(*this);
    // Any value but 1 sends the carrier right at 3 a frame, so it turns once and never comes back.
    if (x < w2) w1 = 4;
  } else {
    x = static_cast<int16_t>(x + 3);
  }
  // Both tests are strict because an enemy is placed with its edge exactly on 320 or 0; otherwise
  // one could be freed before it was seen.
  if (x - width / 2 > 320 || x + width / 2 < 0) state = 0;
}

void EnemyDefine::MoveStage1_18() { spreader(*this, &EnemyDefine::AttackStage1_6); }
void EnemyDefine::MoveStage1_19() { spreader(*this, &EnemyDefine::AttackStage1_7); }

void EnemyDefine::MoveStage1_24() {
  if (state == 4) return DyingStep(*this);
  Scroll(*this);
  for (const PlayerShotDefine& s : PlayerShot) {
    // The dodger reacts to an active shot to its left, closer than 200 columns and within a
    // quarter of its height, and only while no dodge is under way (w3 = 0).
    if (s.state == 0 || abs(static_cast<int16_t>(s.y - y)) > height / 4 || w3 != 0 || x - s.x >= 200 || s.x >= x) {
      continue;
    }
    // A target that cannot lie inside the band leaves the dodger where it is.
    const auto fits = [&](int t) { return height / 2 < t && t < 144 - height / 2; };
    // The loop below draws until a row fits, so without this check it might never end. With height
    // 30, rows 16 to 128 fit.
    if (!fits(y - height) && !fits(y) && !fits(y + height)) continue;
    do {
      // The draw may pick the present row too; the dodge then ends at once without a move.
      w2 = static_cast<int16_t>(y + (random(3) - 1) * height);
    } while (!fits(w2));
    w3 = 1;
  }
  if (w3 == 1) {
    y = static_cast<int16_t>(y + (w2 > y ? 3 : w2 < y ? -3 : 0));
    // The steps are 3 rows, so the dodge counts as done within 5 of the target instead of waiting
    // for an exact hit.
    if (abs(static_cast<int16_t>(y - w2)) < 5) w2 = w3 = 0;
  }
  if (Every(w1, 17)) AttackStage1_8(0, 0);
  if (x < -40) state = 0;
}

void EnemyDefine::MoveStage1_26() {
  if (state == 4) return DyingStep(*this);
  Scroll(*this);
  if (w4 == 0) {
    const int side = w1 == 0 ? -1 : 1;
    x = static_cast<int16_t>(x + 2 * side);
    // The probe lies 8 columns beyond the leading edge: x = 100, width 32, going right gives 124.
    // The crawler turns at a wall there, or where no ground lies 8 rows below its feet.
    const int px = x + side * (width / 2 + 8);
    if (wall(px, y) || !wall(px, y + height / 2 + 8)) w1 = static_cast<int16_t>(w1 == 0 ? 1 : 0);
  }
  // After 21 walking calls w2 holds the crawler still while w3 counts to 22, with shots at 7 and
  // 16. Frames rise from 0 to 2 before the first shot and fall back after the second.
  if (w2++ > 20) {
    w4 = 1;
    ++w3;
    if (w3 == 7 || w3 == 16) AttackStage1_2(static_cast<int16_t>(width / 2), static_cast<int16_t>(height / 2));
    if (w3 >= 17 && w3 <= 21) Show(25, static_cast<int16_t>((22 - w3) / 2));
    if (w3 < 6) Show(25, static_cast<int16_t>(w3 / 2));
    if (w3 >= 22) w2 = w3 = 0;
  } else {
    // w4 is cleared only here, so the crawler stands for one more call after the count has been
    // reset.
    w4 = 0;
  }
  if (x < -40 || x > width + 320 || y < -height || y > 144) state = 0;
}
