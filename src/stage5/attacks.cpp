// The enemies' attack routines: each puts its shots into the first free
// enemy-shot records.
#include "engine/effects.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"
#include "stage5/shot_spawn.h"

using namespace attack;

// Aiming comes before the record is taken, so a failed aim uses up no shot.
void EnemyDefine::AttackStage1_1(int16_t dx, int16_t dy) {
  Vector v;
  if (!aimed(*this, 5.0f, v)) return;
  fly_anim(exact_shot(1, x + dx, y + dy, 7, 1), v);
}

void EnemyDefine::AttackStage1_2(int16_t dx, int16_t dy, int16_t time) {
  Vector v;
  if (!aimed(*this, 4.0f, v)) return;
  fly_with_param(shot(2, x + dx - width / 2, y + dy - height / 2, 7, 13), v, time);
}

void EnemyDefine::AttackStage1_3(int16_t dx, int16_t dy) {
  const int sx = x + dx, sy = y + dy;
  Vector v;
  if (!scaled(static_cast<float>(Player.x + 6 - sx), static_cast<float>(Player.y + 6 - sy), 6.0f, v)) return;
  fly_anim(exact_shot(3, sx, sy, 14, 1), v);
}

void EnemyDefine::AttackStage1_4(int16_t dx, int16_t dy, int16_t n) {
  EnemyShotDefine* s = shot(4, x + dx, y + dy, 10, 21);
  // The owner fields are written through the pointer, so a full pool has to end the attack here.
  if (!s) return;
  fly_with_param(s, {0.0f, -7.0f}, 0);
  s->owner = ownslot;
  s->owner2 = n;
}

void EnemyDefine::AttackStage1_5(int16_t dx, int16_t dy) {
  // One draw serves both shots, so they part evenly: c = 2 gives vertical speeds -2 and 2, and c =
  // 0 keeps them parallel, 4 pixels apart.
  const auto c = static_cast<float>(random(3));
  for (int i = 0; i < 2; ++i) {
    fly(shot(0, x + dx - width / 2, y + dy + 4 * i - height / 2, 10, 0), {-8.0f, c * static_cast<float>(2 * i - 1)});
  }
}

void EnemyDefine::AttackStage1_6(int16_t dx, int16_t dy, int16_t vx, int16_t vy) {
  fly_with_param(shot(6, x + dx, y + dy, 5, 30), {static_cast<float>(vx), static_cast<float>(vy)},
                 side_param(*this));
}

void EnemyDefine::AttackStage1_7(int16_t dx, int16_t dy) {
  // No beam is made when its start would be at height 4 or above.
  if (y + dy <= 4) return;
  EnemyShotDefine* s = shot(7, x + dx, y + dy, 2, 31);
  if (!s) return;
  fly_with_param(s, kLeft10, 0);
  // gunboat_beam finds the shot by kind 7 and this owner, and moves its origin along with the
  // ship.
  s->owner = ownslot;
}

void EnemyDefine::AttackStage1_8(int16_t dx, int16_t dy) {
  fly_with_param(shot(8, x + dx, y + dy, 10, 0), kLeft10, ownslot);
}

void EnemyDefine::AttackStage1_9(int16_t dx, int16_t dy) {
  fly_with_param(exact_shot(1, x + dx, y + dy, 10, 1), kSevenWays[random(7)], 0);
}

void EnemyDefine::AttackStage1_10(int16_t dx, int16_t dy) {
  Vector v;
  const bool has_aim = aimed(*this, 5.0f, v);
  EnemyShotDefine* first = exact_shot(1, x + dx, y + dy, 10, 1);
  if (first) {
    // The held velocity has to be read before the next call overwrites it.
    if (!has_aim) v = {first->vx, first->vy};  // no aim: the fan turns the velocity the record held
    fly_with_param(first, v, 0);
  }
  // Each side shot takes its own record, so a nearly full pool yields only part of the fan.
  for (Vector side : FanSides(v)) fly_with_param(exact_shot(1, x + dx, y + dy, 10, 1), side, 0);
}

void EnemyDefine::AttackStage1_11(int16_t dx, int16_t dy) {
  fly_with_param(shot(9, x + dx, y + dy, 10, 0), kLeft10, 0);
  // w8 cycles through 0, 1, 2 and 3, so one attack in four adds the pair of kind 10, told apart by
  // params 0 and 1.
  if (w8 == 1) {
    for (int16_t p = 0; p < 2; ++p) fly_with_param(shot(10, x + dx, y + dy, 10, 9), kLeft10, p);
  }
  if (w8++ == 3) w8 = 0;
}

void EnemyDefine::AttackStage1_12(int16_t dx, int16_t dy) {
  fly_with_param(shot(11, x + dx, y + dy, 10, 11), kLeft10, 0);
}

// Makes shots of kind 6 as AttackStage1_6 does, but with 14 and 27 in place of 5 and 30. The
// caller supplies signed speeds.
void EnemyDefine::AttackStage1_13(int16_t dx, int16_t dy, int16_t vx, int16_t vy) {
  fly_with_param(shot(6, x + dx, y + dy, 14, 27), {static_cast<float>(vx), static_cast<float>(vy)},
                 side_param(*this));
}

// Makes kinds 12 and 13, the second 22 pixels right of the first and 12 higher. Each shot that
// finds a record plays the effect.
void EnemyDefine::AttackStage1_Boss(int16_t dx, int16_t dy, int16_t) {
  static constexpr Vector kByAim[3] = {{-12.0f, 0.0f}, {-11.0f, -5.0f}, {-11.0f, 5.0f}};
  for (int j = 0; j < 2; ++j) {
    EnemyShotDefine* s = shot(I16(12 + j), x + dx + 22 * j, y + dy - 12 * j, 5, 26);
    if (!s) continue;
    s->param = 0;
    s->anim = 0;
    s->pattern = random(3);
    // The range test keeps w2 inside kByAim; only the first shot gets its velocity here.
    if (j == 0 && w2 >= 0 && w2 <= 2) fly(s, kByAim[w2]);
    PlayEffect(Effect::kStageOwn, x);
  }
}
