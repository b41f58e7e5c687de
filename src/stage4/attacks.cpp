// The enemies' attack routines: each puts its shots into the first free
// enemy-shot records, and every shot names its owner (-1 when it has none),
// so that a dying ship frees only its own.
#include "stage5/enemy_math.h"
#include "stage5/shot_spawn.h"

using namespace attack;

namespace {

// Null passes through, so the owner can be set in the same expression that asks for the record.
EnemyShotDefine* owned(EnemyShotDefine* s, int16_t owner) {
  if (s) s->owner = owner;
  return s;
}
EnemyShotDefine* loose(int16_t kind, int x, int y, int16_t damage, int entry) {
  return owned(shot(kind, x, y, damage, entry), -1);
}
EnemyShotDefine* loose_exact(int16_t kind, int x, int y, int16_t damage, int entry) {
  return owned(exact_shot(kind, x, y, damage, entry), -1);
}

Vector velocity(int16_t vx, int16_t vy) { return {static_cast<float>(vx), static_cast<float>(vy)}; }

}  // namespace

void EnemyDefine::AttackStage1_1(int16_t dx, int16_t dy) {
  Vector v;
  if (!aimed(*this, 4.0f, v)) return;
  fly_anim(loose_exact(1, x + dx, y + dy, 7, 1), v);
}

// Half the enemy's size is taken off, so dx and dy count from its upper left corner here, not from
// its centre.
void EnemyDefine::AttackStage1_2(int16_t dx, int16_t dy, int16_t time) {
  Vector v;
  if (!aimed(*this, 4.0f, v)) return;
  fly_with_param(loose(2, x + dx - width / 2, y + dy - height / 2, 7, 13), v, time);
}

// Aims from the muzzle at a point 6 right of and 6 below the ship's position; when scaled() fails,
// no record is taken.
void EnemyDefine::AttackStage1_3(int16_t dx, int16_t dy) {
  const int sx = x + dx, sy = y + dy;
  Vector v;
  if (!scaled(static_cast<float>(Player.x + 6 - sx), static_cast<float>(Player.y + 6 - sy), 6.0f, v)) return;
  fly_anim(loose_exact(3, sx, sy, 14, 1), v);
}

void EnemyDefine::AttackStage1_4(int16_t dx, int16_t dy, int16_t n) {
  EnemyShotDefine* s = owned(shot(4, x + dx, y + dy, 10, 21), ownslot);
  if (!s) return;
  fly_with_param(s, {0.0f, -7.0f}, 0);
  s->owner2 = n;
}

// The parameters vx and vy hide the enemy's fields of the same names, so the caller's velocity is
// used.
void EnemyDefine::AttackStage1_6(int16_t dx, int16_t dy, int16_t vx, int16_t vy) {
  fly_with_param(loose(6, x + dx, y + dy, 14, 27), velocity(vx, vy), side_param(*this));
}

void EnemyDefine::AttackStage1_7(int16_t dx, int16_t dy) {
  fly_with_param(owned(shot(7, x + dx, y + dy, 2, 26), ownslot), kLeft10, 0);
}

// The owner is -1, so the shot does not count as the ship's own; the ship's slot travels in param
// instead.
void EnemyDefine::AttackStage1_8(int16_t dx, int16_t dy) {
  fly_with_param(loose(8, x + dx, y + dy, 10, 0), kLeft10, ownslot);
}

void EnemyDefine::AttackStage1_9(int16_t dx, int16_t dy) {
  fly_with_param(loose_exact(1, x + dx, y + dy, 10, 1), kSevenWays[random(7)], 0);
}

void EnemyDefine::AttackStage1_10(int16_t dx, int16_t dy) {
  Vector v;
  if (!aimed(*this, 5.0f, v)) return;
  fly_with_param(loose_exact(1, x + dx, y + dy, 10, 1), v, 0);
  for (Vector side : FanSides(v)) fly_with_param(loose_exact(1, x + dx, y + dy, 10, 1), side, 0);
}

void EnemyDefine::AttackStage1_11(int16_t dx, int16_t dy) {
  fly_with_param(loose(9, x + dx, y + dy, 10, 0), kLeft10, 0);
  // w8 runs 0, 1, 2, 3 and back to 0, so one call in four adds the pair; p ends up in param, where
  // drift() sends 0 up and 1 down.
  if (w8 == 1) {
    for (int16_t p = 0; p < 2; ++p) fly_with_param(loose(10, x + dx, y + dy, 10, 9), kLeft10, p);
  }
  if (w8++ == 3) w8 = 0;
}

void EnemyDefine::AttackStage1_12(int16_t dx, int16_t dy) {
  for (int16_t j = 0; j < 5; ++j) {
    EnemyShotDefine* s = owned(shot(11, x + dx, y + dy, 2, 11), ownslot);
    // A segment without a record is skipped, and the others keep their number j in owner2.
    if (!s) continue;
    fly_with_param(s, kLeft10, 0);
    s->owner2 = j;
  }
  if (w8++ == 3) w8 = 0;
}

void EnemyDefine::AttackStage1_13(int16_t dx, int16_t dy, int16_t vx, int16_t vy) {
  fly_with_param(loose(6, x + dx, y + dy, 14, 27), velocity(vx, vy), side_param(*this));
}

void EnemyDefine::AttackStage1_Boss(int16_t dx, int16_t dy, int16_t index) {
  EnemyShotDefine* s = loose(12, x + dx, y + dy, 10, 35);
  if (!s) return;
  // hold_lasers() finds a growing laser by these two values: the boss's slot in param and the
  // muzzle index in frame.
  fly_with_param(s, {vx, vy}, ownslot);
  s->frame = index;
}
