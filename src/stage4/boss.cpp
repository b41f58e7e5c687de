// The boss: three stacked parts that descend, sway at a fixed x, fire aimed
// pairs, homing pairs and up to three lasers, and once killed drift off to the
// right.
#include "engine/effects.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

enum : int16_t { kDescending, kSwayingDown, kSwayingUp };

constexpr float kArenaMiddle = 72.0f;

void sway(EnemyDefine& e) {
  switch (e.w1) {
    case kDescending:
      if (e.fy < kArenaMiddle) {
        e.fy += 1.0f;
      } else {
        const int16_t r = random(2);
        e.w1 = I16(r + 1);
        e.w2 = r == 1 ? I16(72 - random(52)) : I16(72 + random(52));
      }
      break;
    case kSwayingDown:
      if (e.fy < e.w2) {
        e.fy += 0.5f;
      } else {
        e.w1 = kSwayingUp;
        e.w2 = I16(72 - random(52));
      }
      break;
    case kSwayingUp:
      if (e.fy > e.w2) {
        e.fy -= 0.5f;
      } else {
        e.w1 = kSwayingDown;
        e.w2 = I16(72 + random(52));
      }
      break;
    default: break;
  }
  e.y = I16(static_cast<int>(e.fy));
}

// The three muzzles' heights from the boss's centre, by laser index.
constexpr int16_t kMuzzles[3] = {7, -49, 63};

int16_t muzzle_x(const EnemyDefine& e) { return I16(e.x - e.width / 4 - 46); }

void fire(EnemyDefine& e) {
  if (e.w3++ > 20) {
    e.w3 = 0;
    e.AttackStage1_3(I16((-2 * e.width) / 5 + 16), I16((-e.height) / 6 + 12));
    e.AttackStage1_3(I16((-2 * e.width) / 5 + 16), I16(e.height / 6 + 2));
  }
  if (e.w4++ > 40) {
    e.w4 = 0;
    e.AttackStage1_2(I16((2 * e.width) / 5 - 17), 29, 40);
    e.AttackStage1_2(I16((2 * e.width) / 5 - 17), I16(e.height - 10), 40);
  }
  if (e.w5++ > 50) {
    e.w5 = 0;
    PlayEffect(Effect::kStageOwn, e.x);
    for (int16_t i = 0; i < 3; ++i) {
      // A muzzle at or above play row 10 does not fire.
      if (e.y + kMuzzles[i] > 10) e.AttackStage1_Boss(I16((-e.width) / 4 - 46), kMuzzles[i], i);
    }
  }
}

// Lasers still growing follow their muzzles.
void hold_lasers(const EnemyDefine& e) {
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.kind != 12 || s.state != 1 || s.param != e.ownslot || s.frame < 0 || s.frame > 2) continue;
    s.ox = muzzle_x(e);
    s.oy = I16(e.y + kMuzzles[s.frame]);
  }
}

}  // namespace

void EnemyDefine::MoveStage1_Boss() {
  if (state == 4) {
    ExploseAcross(*this, 100);
    if (x + width / 2 < 400) x = I16(x + 2);
    if (x >= -width && y >= -height && y <= height + 144 && x + width / 2 <= 380) return;
    state = 0;
    clear = 20;
    return;
  }
  BossEnergy = hitpoint;
  sway(*this);
  fire(*this);
  hold_lasers(*this);
}
