// The final boss: it enters from the right, patrols the right half, fires
// spreads and charged shots in a steady rhythm, poses for its special
// attacks, dodges the ship's backward dash and at its death clears the stage.
#include "engine/effects.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

using E = EnemyDefine;

// Looks at the shots: whether a charged shot is out; the boss's big beams
// follow it.
bool hold_beams(const E& e) {
  bool charged_out = false;
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.kind == 10 && s.state != 0) charged_out = true;
    // A beam is matched by its owner's slot. Its anchor lies 20 pixels beyond the boss's left
    // edge, and the beam copies it during its first four frames.
    if (s.kind == 2 && s.state != 0 && s.owner == e.ownslot) {
      s.ox = I16(e.x - e.width / 2 - 20);
      s.oy = I16(e.y - 7);
    }
  }
  return charged_out;
}

// Runs eleven frames: the four targets are fixed on the first, while bolt is 0, and the length
// grows 50, 100 .. 550, where passing 500 ends the attack.
void lightning(E& e) {
  if (e.bolt == 0) {
    const int dx[4] = {-200, -300, -300, -200}, dy[4] = {-100, -70, 70, 100};
    for (int k = 0; k < 4; ++k) {
      e.tx[k] = I16(e.x + dx[k]);
      e.ty[k] = I16(e.y + dy[k]);
    }
  }
  e.bolt = I16(e.bolt + 50);
  for (int k = 0; k < 4; ++k) {
    for (uint8_t c : {uint8_t{232}, uint8_t{234}, uint8_t{236}}) e.AttackStage1_5(e.tx[k], e.ty[k], e.bolt, c);
  }
  if (e.bolt > 500) {
    e.mode = E::kNone;
    e.bolt = 0;
  }
}

// The division is in whole numbers, so the speed is a small step: with sign 1, y 60 and a draw of
// 109 it is 132 / 120 = 1.
float new_vy(const E& e, int sign) {
  return static_cast<float>((17 + random(110) - e.y) * 2 * sign / 120);
}

// The pose draw comes after the dash test and can replace a dodge just chosen. Either change skips
// the turns at the end, and vx is kept for back_to_patrol.
void patrol(E& e) {
  if (Player.special == 2) {
    e.motion = Player.y < 90 ? E::kDodgeDown : E::kDodgeUp;
    e.pose = 0;
  }
  if (random(50) == 1) {
    e.motion = E::kPose;
    e.pose = 0;
  }
  if ((e.vy > 0 && e.y + e.height / 2 > 144) || (e.vy < 0 && e.y < e.height / 2)) e.vy = -e.vy;
  if (e.motion == E::kLeft && e.fx < 180) {
    e.motion = E::kRight;
    e.vx = 2.0f;
    e.vy = new_vy(e, 1);
  } else if (e.motion == E::kRight && e.fx > 280) {
    e.motion = E::kLeft;
    e.vx = -2.0f;
    e.vy = new_vy(e, -1);
  }
}

// Clearing hold restarts the pause counted in MoveStage1_1 and the glow. A ship to the right, or a
// draw of 4 or 5, brings two tracing beams; otherwise 0 to 3 gives the big beam and the rest the
// lightning.
void unleash(E& e) {
  const int16_t r = random(10);
  e.hold = 0;
  if (e.x < Player.x || (r == 4 || r == 5)) {
    PlayEffect(Effect::kStageOwn3, e.x);
    e.AttackStage1_4(I16(-e.width / 4), I16(-e.height / 4 - 4), 15, 0);
    e.AttackStage1_4(I16(-e.width / 4), I16(e.height / 4 - 4), 11, 0);
    e.mode = E::kTracing;
  } else if (r <= 3) {
    PlayEffect(Effect::kStageOwn2, e.x);
    e.AttackStage1_3(I16(-e.width / 2 - 20), -7);
    e.mode = E::kBigBeam;
  } else {
    PlayEffect(Effect::kStageOwn, e.x);
    e.mode = E::kLightning;
  }
}

void back_to_patrol(E& e) {
  e.motion = e.vx <= 0 ? E::kLeft : E::kRight;
  e.pose = 0;
}

// Lasts 25 frames: each entry shows for three, the last one, at pose 24, for one. Clearing w5
// keeps the guns silent meanwhile.
void hold_pose(E& e) {
  constexpr int16_t kFrames[9] = {4, 5, 6, 7, 6, 5, 6, 7, 8};
  e.w5 = 0;
  e.sprite = SpriteTable.sprite[kFrames[e.pose / 3 < 9 ? e.pose / 3 : 8]];
  if (++e.pose > 24) {
    back_to_patrol(e);
    unleash(e);
  }
}

void dodge(E& e) {
  e.w5 = 0;
  const bool up = e.motion == E::kDodgeUp;
  if (Player.special == 2) {
    if (up && e.y - e.height / 2 >= -9) e.fy -= 5;
    if (!up && e.y + e.height / 2 < 153) e.fy += 5;
    return;
  }
  e.fy += up ? 5 : -5;
  if (e.pose++ >= 10) back_to_patrol(e);
}

void fire(E& e, bool charged_out) {
  // From 31 to 69 the count modulo 7 drives the firing cycle, and a spread leaves at remainder 6:
  // 34, 41, 48, 55, 62 and 69.
  const int16_t c = ++e.w5;
  if (c > 30 && c < 70) {
    constexpr int16_t kFrames[4] = {1, 2, 3, 2};
    const int m = c % 7;
    e.sprite = SpriteTable.sprite[m < 3 ? 1 : kFrames[m - 3]];
    if (m == 6) e.AttackStage1_1(I16(-e.width / 3 - 3), -4);
  } else if (c >= 70) {
    e.w5 = 0;
    e.sprite = SpriteTable.sprite[1];
  }
  const bool steady = e.motion != E::kPose && e.motion != E::kDodgeUp && e.motion != E::kDodgeDown;
  if (!charged_out && steady && e.w5 > 30) e.AttackStage1_2(I16(-e.width / 3 + 15), -4, 0);
}

void dying(E& e) {
  e.ExploseN(I16(e.x - e.width / 2), I16(e.y - e.height / 2), I16(e.x + e.width / 2), I16(e.y + e.height / 2), 40);
  // EnemyDie left motion at 0, so it can count frames here once debris passes 30: Explose1 runs
  // from 8, the clear comes at 10.
  if (e.debris > 30) e.motion = I16(e.motion + 1);
  if (e.motion > 7) e.Explose1();
  if (e.motion == 10) clear = 30;
}

}  // namespace

void EnemyDefine::MoveStage1_1() {
  if (state == 4) {
    dying(*this);
    return;
  }
  BossEnergy = hitpoint;
  const bool charged_out = hold_beams(*this);
  if (mode == kLightning) {
    lightning(*this);
    return;
  }
  // The boss neither moves nor fires while a beam attack runs: hold lets ten frames pass and the
  // eleventh goes on with the patrol.
  if (mode == kBigBeam || mode == kTracing) {
    if (hold++ < 10) return;
    mode = kNone;
  }
  sprite = SpriteTable.sprite[0];
  switch (motion) {
    case kEntering:
      if (x < 280) {
        motion = kLeft;
        vx = -2.0f;
        vy = 0.0f;
      }
      break;
    case kLeft: case kRight: patrol(*this); break;
    case kPose: hold_pose(*this); break;
    case kDodgeUp: case kDodgeDown: dodge(*this); break;
    default: break;
  }
  if (motion == kEntering || motion == kLeft || motion == kRight) {
    fx += 2 * vx;
    fy += 4 * vy;
  }
  x = I16(static_cast<int>(fx));
  y = I16(static_cast<int>(fy));
  fire(*this, charged_out);
  flame = I16((flame + 1) % 100);
}

void EnemyDefine::MoveStage1_3() {
  if (state != 4) return;
  x = I16(x - ScrollSpeed);
  Explose1();
}
