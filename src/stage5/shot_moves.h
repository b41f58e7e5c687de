// What the enemy shots' moves share: frames, steps, homing, charging and the
// explosions.
#pragma once
#include <cmath>

#include "engine/world.h"

namespace shotmove {

inline void show(EnemyShotDefine& s, int entry) {
  s.sprite = EnemyShotTable.sprite[entry];
  s.width = EnemyShotTable.width[entry];
  s.height = EnemyShotTable.height[entry];
}

// Flips between two frames every frame.
inline void alternate(EnemyShotDefine& s, int a, int b) {
  show(s, s.anim % 2 == 0 ? a : b);
  ++s.anim;
}

inline void step(EnemyShotDefine& s) {
  s.x = static_cast<int16_t>(s.x + s.vx);
  s.y = static_cast<int16_t>(s.y + s.vy);
}

inline void exact_step(EnemyShotDefine& s, float dx) {
  s.fx += dx;
  if (s.kind != 3 && s.y + s.height <= 0) s.fy -= 1;
  else s.fy += s.vy;
  s.x = static_cast<int16_t>(s.fx);
  s.y = static_cast<int16_t>(s.fy);
}

inline void retire(EnemyShotDefine& s) {
  s.state = 0;
  s.frame = 0;
}

// Returns false when the shot was removed.
inline bool home(EnemyShotDefine& s, const PlayerDefine& p) {
  if (s.param > 0) {
    const float dx = static_cast<float>(p.x - s.x), dy = static_cast<float>(p.y - s.y);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) {
      retire(s);
      return false;
    }
    s.vx = 4.0f * dx / d;
    s.vy = 4.0f * dy / d;
    --s.param;
  }
  step(s);
  return true;
}

// A charging shot stays at its origin for six frames; true once it flies.
inline bool charging(EnemyShotDefine& s, int first) {
  if (s.anim >= 6) return true;
  s.x = s.ox;
  s.y = s.oy;
  show(s, first + s.anim / 2);
  return false;
}

// An explosion frame; the height follows the sprite, the width stays.
template <class Table>
inline void burst(EnemyShotDefine& s, const Table& table, int first, int frames) {
  s.sprite = table.sprite[first + s.frame];
  s.height = table.height[first + s.frame];
  if (++s.frame >= frames) retire(s);
}

// A bomb's burst on the ground: it moves with the ground and is gone after
// nine frames.
inline void ground_burst(EnemyShotDefine& s) {
  s.damage = 5;
  s.x = static_cast<int16_t>(s.x - ScrollSpeed);
  const int entry = 70 + s.frame;
  s.sprite = PlayerShotTable.sprite[entry];
  s.width = PlayerShotTable.width[entry];
  s.height = PlayerShotTable.height[entry];
  if (++s.frame >= 9) retire(s);
}

}  // namespace shotmove
