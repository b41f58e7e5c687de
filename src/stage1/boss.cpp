// The boss body, its eight turrets, and the beam carrier that carries its
// beams the same way.
#include "stage1/boss.h"

#include "engine/spawn.h"
#include "stage1/enemies.h"
#include "stage5/enemy_math.h"

const int16_t RX[64] = {0,   5,   10,  14,  19,  24,  29,  33,  37,  40,  43,  46,  48,  49,  50,  51,
                        52,  51,  50,  49,  48,  46,  43,  40,  37,  33,  29,  24,  19,  14,  10,  5,
                        0,   -5,  -10, -14, -19, -24, -29, -33, -37, -40, -43, -46, -48, -49, -50, -51,
                        -52, -51, -50, -49, -48, -46, -43, -40, -37, -33, -29, -24, -19, -14, -10, -5};
const int16_t RY[64] = {-52, -51, -50, -49, -47, -45, -42, -39, -35, -31, -27, -22, -17, -13, -8,  -4,
                        0,   4,   8,   13,  17,  22,  27,  31,  35,  39,  42,  45,  47,  49,  50,  51,
                        52,  51,  50,  49,  47,  45,  42,  39,  35,  31,  27,  22,  17,  13,  8,   4,
                        0,   -4,  -8,  -13, -17, -22, -27, -31, -35, -39, -42, -45, -47, -49, -50, -51};

namespace {

constexpr int16_t kTurretFrames[36] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2,
                                       3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1};

int16_t top(const EnemyDefine& e) { return static_cast<int16_t>(e.y - e.height / 2); }
int16_t left(const EnemyDefine& e) { return static_cast<int16_t>(e.x - e.width / 2); }

// A run to a left edge of 60, 120, 180 or 240, alternately right and left; a
// target that no draw can reach starts no run.
void run_decision(EnemyDefine& e) {
  if (random(300) < 20) {
    const int16_t q = static_cast<int16_t>(e.w5 / 80);
    const bool leftward = e.w6 == 0;
    if (leftward ? q >= 1 : q < 3) {
      int16_t r = 0;
      do {
        r = random(4);
      } while (leftward ? !(r < q) : !(r > q));
      e.w5 = static_cast<int16_t>(60 * r + 60);
      e.w1 = static_cast<int16_t>(leftward ? 3 : 7);
      e.w6 = static_cast<int16_t>(leftward ? 1 : 0);
    }
  }
  if (random(200) < 10 && e.x > Player.x) e.w1 = 8;
}

void beam_phase(EnemyDefine& e) {
  const int16_t n = ++e.w3;
  if (n - 1 == 6 || n == 21 || n >= 36) {
    if (n < 37) e.AttackStage1_Boss3();
    if (n >= 36) e.Show(20, static_cast<int16_t>((50 - n) / 5));
    if (n >= 50) {
      e.w3 = 0;
      e.w1 = 1;
    }
  } else if (n < 6) {
    e.Show(20, static_cast<int16_t>(n / 2));
  }
}

void phase_step(EnemyDefine& e) {
  switch (e.w1) {
    case 0:
      e.y = static_cast<int16_t>(e.y + 2);
      if (e.y > 70) e.w1 = 1;
      break;
    case 1:
      e.y = static_cast<int16_t>(e.y + 2);
      run_decision(e);
      if (top(e) > 80) e.w1 = 2;
      break;
    case 2:
      e.y = static_cast<int16_t>(e.y - 2);
      run_decision(e);
      if (top(e) < 0) e.w1 = 1;
      break;
    case 3:
      e.x = static_cast<int16_t>(e.x - 4);
      if (left(e) <= e.w5) e.w1 = 4;
      break;
    case 4:
      if (e.w5 <= 60) e.w3 = 41;
      if (e.w3++ > 40) {
        e.w3 = 0;
        e.w1 = static_cast<int16_t>(random(2) == 1 ? 6 : 5);
      }
      break;
    case 5:
      e.y = static_cast<int16_t>(e.y - 2);
      if (e.y < e.height / 2) e.w1 = 7;
      break;
    case 6:
      e.y = static_cast<int16_t>(e.y + 2);
      if (top(e) > 80) e.w1 = 7;
      break;
    case 7:
      e.x = static_cast<int16_t>(e.x + 4);
      if (left(e) >= e.w5) e.w1 = 1;
      break;
    default: beam_phase(e); break;
  }
}

void box_debris(EnemyDefine& e, int16_t n) {
  e.ExploseN(left(e), top(e), static_cast<int16_t>(e.x + e.width / 2), static_cast<int16_t>(e.y + e.height / 2), n);
}

// Beams of kind 10 that the enemy in `slot` fired, in pool order.
template <class Place>
void carry(int16_t slot, Place place) {
  int k = 0;
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0 && s.kind == 10 && s.owner == slot && place(s, k)) ++k;
  }
}

}  // namespace

void StartBoss(EnemyDefine& body) {
  body.hitpoint = 100;
  BossEnergyMax = 100;
  body.score = 13400;
  body.w5 = 3;
  body.w6 = 1;
  for (int i = 0; i < kTurrets; ++i) {
    const int16_t slot = FreeEnemySlot();
    if (slot < 0) return;
    EnemyDefine& t = Enemy[slot];
    t.state = 1;
    t.kind = 21;
    t.Show(21, 0);
    t.x = static_cast<int16_t>(body.x + RX[8 * i]);
    t.y = static_cast<int16_t>(body.y + RY[8 * i]);
    t.anglestep = static_cast<int16_t>(8 * i);
    t.Init();
  }
}

void EnemyDefine::MoveStage1_Boss() {
  BossEnergy = hitpoint;
  if (state == 4) {
    if (w4++ > 50) Explose1();
    if (w4 == 55) clear = 50;
    box_debris(*this, 60);
    return;
  }
  phase_step(*this);
  const int16_t before = w2++;
  if (before == 40 || w2 == 50) {
    if (w2 == 50) w2 = 0;
    AttackStage1_Boss();
  }
  if (w1 != 8) {
    w4 = static_cast<int16_t>((w4 + 1) % 6);
    Show(20, static_cast<int16_t>(w4 == 0 ? 0 : w4 + 2));
  }
}

void EnemyDefine::MoveStage1_Boss2(int16_t bx, int16_t by, int16_t bstate, int16_t slot) {
  if (state == 4) return Explose1();
  ownslot = slot;
  if (bstate != 1) state = 4;
  const int step = anglestep & 63;
  x = static_cast<int16_t>(bx + RX[step]);
  y = static_cast<int16_t>(by + RY[step]);
  if (step >= 28 && step < 60 && w3-- == 0) {
    w3 = static_cast<int16_t>(random(40) + 40);
    AttackStage1_Boss2(-35, -5);
  }
  if (stepdiv++ > 0) {
    stepdiv = 0;
    anglestep = static_cast<int16_t>((step + 1) % 64);
  }
  carry(slot, [&](EnemyShotDefine& s, int) {
    s.ax = static_cast<int16_t>(x - 35);
    s.ay = static_cast<int16_t>(y - 5);
    return true;
  });
  Show(21, kTurretFrames[frameindex % 36]);
  frameindex = static_cast<int16_t>((frameindex + 3) % 36);
}

void EnemyDefine::MoveStage1_15(int16_t slot) {
  ownslot = slot;
  if (state == 4) {
    Scroll(*this);
    Explose2(2);
    box_debris(*this, 20);
    return;
  }
  Scroll(*this);
  const PlayerDefine& p = Player;
  if (w2++ > 40) {
    salvo = static_cast<int16_t>((salvo + 1) % 20);
    const bool level = top(*this) < p.y + p.height / 2 && y + height / 2 > p.y - p.height / 2;
    if (level && p.x + 20 < x) {
      w2 = 0;
      constexpr int16_t ox[4] = {-38, -62, -62, -38}, oy[4] = {-22, -4, 2, 11};
      for (int k = 0; k < 4; ++k) AttackStage1_Boss2(ox[k], oy[k]);
    } else if (w2 == 42 || w2 == 50 || w2 == 58 || w2 == 66) {
      AttackStage1_8(0, 0);
      if (w2 == 66) w2 = 0;
    }
  }
  constexpr int16_t ax[4] = {-7, -31, -31, -7}, ay[4] = {-16, 0, 6, 15};
  carry(slot, [&](EnemyShotDefine& s, int k) {
    if (s.salvo != salvo) return false;
    s.ax = static_cast<int16_t>(x + ax[k % 4] - 31);
    s.ay = static_cast<int16_t>(y + ay[k % 4] - 5);
    return true;
  });
  if (x < -70) state = 0;
}
