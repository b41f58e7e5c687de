// The explosions, the death and the debris of stage 1's enemies.
#include "engine/collide.h"
#include "engine/effects.h"
#include "engine/score.h"
#include "engine/spawn.h"
#include "engine/world.h"
#include "stage1/enemies.h"
#include "stage5/enemy_math.h"

namespace {

// Frame f of explosion row r; an enemy turned to dying with a large w1 (the
// boss's arrival) shows nothing past the row's frames.
void show_explosion(EnemyDefine& e, int16_t row, int frame) {
  // The range check keeps the lookup inside its own row: row 0 with frame 16 would give entry 16,
  // the first frame of row 1.
  if (frame < 0 || frame >= 16) {
    e.sprite = nullptr;
    e.width = e.height = 0;
    return;
  }
  const int entry = 16 * row + frame;
  e.sprite = Explosion.sprite[entry];
  e.width = Explosion.width[entry];
  e.height = Explosion.height[entry];
}

void sound_once(EnemyDefine& e) {
  // Any value but 0 silences the enemy, so the sound plays in the first explosion frame only.
  // EnemyDie and Init set the flag back to 0.
  if (e.soundflag != 0) return;
  e.soundflag = 1;
  PlayEffect(Effect::kExplose, e.x);
}

// Draws a velocity pair again until it is not both 0.
template <class Draw>
void velocity(EnemyDefine& f, Draw draw) {
  // MoveStage1_5 moves a fragment by this pair alone, so one with both at 0 would hang in place
  // and never reach the edge that frees its slot.
  do {
    draw(f.vx, f.vy);
  } while (f.vx == 0 && f.vy == 0);
}

void fragment(int16_t kind, int16_t x, int16_t y, void (*draw)(int16_t&, int16_t&)) {
  const int16_t slot = FreeEnemySlot();
  if (slot < 0) return;
  EnemyDefine& f = Enemy[slot];
  // The ramming loop turns state -1 into 1 as it passes the slot, so a fragment born in that loop
  // is not itself rammed before then.
  f.state = -1;
  f.kind = kind;
  f.Show(kind, 0);
  f.x = x;
  f.y = y;
  velocity(f, draw);
  // Init picks its values by kind, so it follows the kind. For kinds 4 to 8 it leaves vx and vy as
  // drawn above.
  f.Init();
}

}  // namespace

void EnemyDefine::Explose1() {
  sound_once(*this);
  // While the enemy is dying w1 is the explosion's frame counter, one frame a call. RestoreBack
  // frees the slot once it reaches expframes.
  show_explosion(*this, 0, w1);
  ++w1;
}

void EnemyDefine::Explose2(int16_t row) {
  sound_once(*this);
  // Halving w1 shows each frame for two calls: w1 of 6 and 7 both give frame 3.
  show_explosion(*this, row, w1 / 2);
  ++w1;
}

void EnemyDefine::ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n) {
  const int16_t c = debris++;
  // Debris falls on even calls only, up to call 2n: with n = 20 that is calls 2, 4 and so on to
  // 40, at most 20 pieces. A call that finds no free slot loses its piece, since the count has
  // already moved on.
  if (c >= 2 * n || debris % 2 != 0) return;
  const int16_t slot = FreeEnemySlot();
  if (slot < 0) return;
  const auto px = static_cast<int16_t>(x1 + random(static_cast<int16_t>(x2 - x1 + 1)));
  const auto py = static_cast<int16_t>(y1 + random(static_cast<int16_t>(y2 - y1 + 1)));
  PlaceDebris(px, py);
  Enemy[slot].soundflag = 5;  // the debris plays no sound of its own
  PlayEffect(Effect::kExploseBig, x);
}

void EnemyDie(int16_t i) {
  EnemyDefine& e = Enemy[i];
  if (e.hitpoint > 0) return;
  e.state = 4;
  e.soundflag = 0;
  e.w4 = 0;
  // The movers use w1 and w4 for their own phases and timers. Cleared here, w1 starts the
  // explosion at frame 0 and w4 lets kind 15 drop its item.
  e.w1 = 0;
  AddScore(e.score);
  EnemyDebris(i);
}

void EnemyDebris(int16_t i) {
  const EnemyDefine& e = Enemy[i];
  if (e.kind == 3) {
    constexpr int16_t dx[3] = {4, -8, 50}, dy[3] = {21, 1, 1};
    void (*draws[3])(int16_t&, int16_t&) = {
        [](int16_t& vx, int16_t& vy) {
          // MoveStage1_5 subtracts the velocity, so a positive vx flies left and a negative vy
          // flies down.
          vx = static_cast<int16_t>(random(5) - 2);
          vy = static_cast<int16_t>(-random(3));
        },
        [](int16_t& vx, int16_t& vy) {
          vx = random(3);
          vy = static_cast<int16_t>(random(4) - 1);
        },
        [](int16_t& vx, int16_t& vy) {
          vx = static_cast<int16_t>(-random(3));
          vy = static_cast<int16_t>(random(4) - 1);
        },
    };
    for (int k = 0; k < 3; ++k) {
      // The three pieces become kinds 4, 5 and 6. With k = 0 the piece starts at e.x - 19, e.y +
      // 6.
      fragment(static_cast<int16_t>(4 + k), static_cast<int16_t>(e.x + dx[k] - 23),
               static_cast<int16_t>(e.y + dy[k] - 15), draws[k]);
    }
  } else if (e.kind == 4) {
    const auto draw = [](int16_t& vx, int16_t& vy) {
      vx = static_cast<int16_t>(random(5) - 2);
      vy = static_cast<int16_t>(random(5) - 2);
    };
    // The large fragment splits into kinds 7 and 8, which have no branch here, so the breaking up
    // ends with them.
    for (int16_t k = 0; k < 2; ++k) fragment(static_cast<int16_t>(7 + k), e.x, e.y, draw);
  }
}
