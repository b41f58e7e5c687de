// What the attack routines share: aiming, and taking the first free enemy-shot
// record.
#pragma once
#include <cmath>

#include "engine/world.h"
#include "stage5/moves_common.h"

namespace attack {

struct Vector {
  float x = 0, y = 0;
};

// (dx, dy) scaled to `speed`; false for a zero vector.
inline bool scaled(float dx, float dy, float speed, Vector& v) {
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return false;
  v = {speed * dx / d, speed * dy / d};
  return true;
}

// From (x, y) toward the ship's centre.
inline bool aimed(const EnemyDefine& e, float speed, Vector& v) {
  return scaled(static_cast<float>(Player.x - e.x), static_cast<float>(Player.y - e.y), speed, v);
}

// The first free record, flying as `kind` at (x, y) with the sprite's size.
inline EnemyShotDefine* shot(int16_t kind, int x, int y, int16_t damage, int entry) {
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) continue;
    s.state = 1;
    s.kind = kind;
    s.x = I16(x);
    s.y = I16(y);
    s.damage = damage;
    s.sprite = EnemyShotTable.sprite[entry];
    s.width = EnemyShotTable.width[entry];
    s.height = EnemyShotTable.height[entry];
    return &s;
  }
  return nullptr;
}

// A shot that moves by its exact position.
inline EnemyShotDefine* exact_shot(int16_t kind, int x, int y, int16_t damage, int entry) {
  EnemyShotDefine* s = shot(kind, x, y, damage, entry);
  if (s) {
    s->fx = static_cast<float>(s->x);
    s->fy = static_cast<float>(s->y);
  }
  return s;
}

inline void fly(EnemyShotDefine* s, Vector v) {
  if (!s) return;
  s->vx = v.x;
  s->vy = v.y;
}

// Flying with its animation from the start.
inline void fly_anim(EnemyShotDefine* s, Vector v) {
  if (!s) return;
  fly(s, v);
  s->anim = 0;
}

inline void fly_with_param(EnemyShotDefine* s, Vector v, int16_t param) {
  if (!s) return;
  fly_anim(s, v);
  s->param = param;
}

// A straight shot to the left at speed 10.
inline constexpr Vector kLeft10 = {-10.0f, 0.0f};

// Shots that aim at the ship's side: 0 when the enemy is left of it, else 5.
inline int16_t side_param(const EnemyDefine& e) { return e.x < Player.x ? 0 : 5; }

// The seven directions of a spread to the left, one taken at random.
inline constexpr Vector kSevenWays[7] = {{-2.65f, -3.0f}, {-3.46f, -2.0f}, {-3.87f, -1.0f}, {-4.0f, 0.0f},
                                         {-3.87f, 1.0f},  {-3.46f, 2.0f},  {-2.65f, 3.0f}};

// The two side shots of a fan: v turned 30 degrees each way.
struct Fan {
  Vector sides[2];
  const Vector* begin() const { return sides; }
  const Vector* end() const { return sides + 2; }
};
inline Fan FanSides(Vector v) {
  constexpr float kCos = 0.86605f, kSin = 0.5f;
  return {{{kCos * v.x + kSin * v.y, -kSin * v.x + kCos * v.y}, {kCos * v.x - kSin * v.y, kSin * v.x + kCos * v.y}}};
}

}  // namespace attack
