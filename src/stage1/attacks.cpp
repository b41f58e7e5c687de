// Stage 1's attack routines: each puts its shots into the first free
// enemy-shot records; a shot that finds none is not fired.
#include <cmath>

#include "engine/world.h"
#include "stage5/enemy_math.h"

namespace {

struct Vector {
  float x = 0, y = 0;
};

// From q toward p at `speed`; false when the two points coincide.
bool aim(float px, float py, float qx, float qy, float speed, Vector& v) {
  const float dx = px - qx, dy = py - qy;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return false;
  v = {speed * dx / d, speed * dy / d};
  return true;
}

EnemyShotDefine* shot(int16_t kind, int x, int y, Vector v, int16_t damage, int entry) {
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) continue;
    s.state = 1;
    s.kind = kind;
    s.x = static_cast<int16_t>(x);
    s.y = static_cast<int16_t>(y);
    s.vx = v.x;
    s.vy = v.y;
    s.damage = damage;
    s.sprite = EnemyShotTable.sprite[entry];
    s.width = EnemyShotTable.width[entry];
    s.height = EnemyShotTable.height[entry];
    s.toggle = 0;
    s.hitcount = 0;
    return &s;
  }
  return nullptr;
}

float sx() { return static_cast<float>(Player.x); }
float sy() { return static_cast<float>(Player.y); }

// The slow aimed shot of several kinds and of the boss: from q at the ship,
// rounded to the nearest pixel by the half added.
void aimed_ball(int x, int y, float qx, float qy) {
  Vector v;
  if (!aim(sx() + 12, sy() + 6, qx, qy, 4, v)) return;
  shot(1, x, y, {v.x + 0.5f, v.y + 0.5f}, 7, 1);
}

void spread(const EnemyDefine& e, int y) {
  for (int i = 0; i < 3; ++i) {
    shot(12, e.x - e.width / 2 + 3, y, {static_cast<float>(-5 - i % 2), static_cast<float>(2 * (i - 1))}, 7, 1);
  }
}

}  // namespace

void EnemyDefine::AttackStage1_1(int16_t a, int16_t b) {
  const float d = random(3);
  for (int i = 0; i < 2; ++i) shot(0, x - width / 2 + a, y - height / 2 + b + 4 * i, {-8, i == 0 ? -d : d}, 10, 0);
}

void EnemyDefine::AttackStage1_2(int16_t a, int16_t b) {
  aimed_ball(x - width / 2 + a, y - height / 2 + b, x, static_cast<float>(y + 5));
}

void EnemyDefine::AttackStage1_3(int16_t a, int16_t b) {
  for (int i = 0; i < 2; ++i)
    shot(2, x - width / 2 + a, y - height / 2 + b, {static_cast<float>(8 * i - 6), -4}, 10, 2 + i);
}

void EnemyDefine::AttackStage1_4(int16_t a, int16_t b) {
  shot(3, x - width / 2 + a, y - height / 2 + b, {-4, 0}, 15, 4);
}

void EnemyDefine::AttackStage1_5(int16_t a, int16_t b) {
  Vector v;
  if (aim(sx() + 6, sy() + 6, x, y, 4, v)) shot(4, x - width / 2 + a, y - height / 2 + b, v, 7, 1);
}

void EnemyDefine::AttackStage1_6() { spread(*this, y - height / 2 + 3); }
void EnemyDefine::AttackStage1_7() { spread(*this, y + height / 2 - 3); }

void EnemyDefine::AttackStage1_8(int16_t a, int16_t b) {
  Vector v;
  const int qx = x + a, qy = y + b;
  if (aim(sx() + 6, sy() + 6, static_cast<float>(qx), static_cast<float>(qy), 6, v)) shot(5, qx, qy, v, 14, 1);
}

void EnemyDefine::AttackStage1_Boss() {
  for (int i = 0; i < 2; ++i) {
    aimed_ball(x - width / 2 + 13, y - height / 2 + 61 * i, static_cast<float>(x + 13), static_cast<float>(y + 61 * i));
  }
}

void EnemyDefine::AttackStage1_Boss2(int16_t a, int16_t b) {
  EnemyShotDefine* s = shot(10, x - width / 2 + a, y - height / 2 + b, {-7, 0}, 20, 8);
  if (!s) return;
  s->owner = ownslot;
  s->salvo = salvo;
  s->growth = 0;
}

void EnemyDefine::AttackStage1_Boss3() {
  if (EnemyShotDefine* s = shot(11, x - width / 2 + 9, y, {-10, 0}, 40, 12)) s->growth = 0;
}
