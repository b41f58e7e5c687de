// Stage 2's attack routines: each puts its shot into the first free
// enemy-shot record; an aimed shot whose aim has no length is not fired.
#include "stage2/enemies.h"
#include "stage5/enemy_math.h"
#include "stage5/shot_spawn.h"

using namespace attack;

namespace {

// Returns null when shot() gives no record, and the attacks then simply lose the shot. What param
// means depends on the kind; anim and flip are cleared because Move counts frames from them.
EnemyShotDefine* fire(int16_t kind, int x, int y, int16_t damage, int entry, Vector v, int16_t param = 0) {
  EnemyShotDefine* s = shot(kind, x, y, damage, entry);
  if (!s) return nullptr;
  s->vx = v.x;
  s->vy = v.y;
  s->param = param;
  s->anim = 0;
  s->flip = 0;
  return s;
}

bool aim(int fx, int fy, int tx, int ty, float speed, Vector& v) {
  return scaled(static_cast<float>(tx - fx), static_cast<float>(ty - fy), speed, v);
}

Vector velocity(int16_t vx, int16_t vy) { return {static_cast<float>(vx), static_cast<float>(vy)}; }

}  // namespace

void EnemyDefine::AttackStage1_1(int16_t dx, int16_t dy) {
  Vector v;
  // The aim is measured from x, y and ignores dx and dy, which shift only the starting point;
  // AttackStage1_3 aims from the shifted point instead.
  if (!aim(x, y, Player.x + 12, Player.y + 1, 4.0f, v)) return;
  // The added half bends the shot right and down: an aim of {-4, 0} flies as {-3.5, 0.5}.
  fire(1, x + dx, y + dy, 7, 1, {v.x + 0.5f, v.y + 0.5f});
}

void EnemyDefine::AttackStage1_2(int16_t dx, int16_t dy, int16_t time) {
  Vector v;
  if (!aim(x, y, Player.x, Player.y, 4.0f, v)) return;
  // Here dx and dy count from the sprite's top left corner, not from its centre.
  fire(2, x - width / 2 + dx, y - height / 2 + dy, 7, 13, v, time);
}

void EnemyDefine::AttackStage1_3(int16_t dx, int16_t dy) {
  const int sx = x + dx, sy = y + dy;
  Vector v;
  if (!aim(sx, sy, Player.x + 6, Player.y + 6, 6.0f, v)) return;
  fire(3, sx, sy, 14, 1, v);
}

void EnemyDefine::AttackStage1_4(int16_t dx, int16_t dy) {
  // No velocity is given, because bomb() moves this kind along one of its four arcs, and param
  // picks the arc.
  fire(4, x + dx, y + dy, 10, 21, {}, random(4));
}

void EnemyDefine::AttackStage1_5(int16_t dx, int16_t dy) {
  for (int vy : {-1, 0, 1}) fire(1, x + dx, y + dy, 14, 1, velocity(-6, I16(vy)));
}

void EnemyDefine::AttackStage1_6(int16_t dx, int16_t dy, int16_t vx, int16_t vy) {
  fire(6, x + dx, y + dy, 14, 27, velocity(vx, vy));
}

void EnemyDefine::AttackStage1_7(int16_t dx, int16_t dy, int16_t c) {
  // c chooses kind 7 (0) or kind 8 (1). The slot goes into param so that beam() can retire the
  // shot once this enemy stops living.
  fire(I16(7 + c), x + dx, y + dy, 2, 31, {}, ownslot);
}

void EnemyDefine::AttackStage1_8(int16_t dx, int16_t dy, int16_t vx, int16_t vy) {
  fire(1, x + dx, y + dy, 7, 1, velocity(vx, vy));
}
