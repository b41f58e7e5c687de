// What the collision passes share: probe offsets, the colour tests of the
// ship's and the walls' bands, damage to enemies and the end of an enemy shot.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/box.h"
#include "engine/collide.h"
#include "engine/world.h"

struct Offset {
  int dx, dy;
};

// The last of the probes around (x, y) that finds an enemy colour, if any.
inline bool ProbeEnemy(int16_t x, int16_t y, std::initializer_list<Offset> offsets, int16_t& hx, int16_t& hy) {
  bool found = false;
  for (Offset o : offsets) {
    const auto px = static_cast<int16_t>(x + o.dx), py = static_cast<int16_t>(y + o.dy);
    if (Point(px, py, kEnemyLo, kEnemyHi)) {
      hx = px;
      hy = py;
      found = true;
    }
  }
  return found;
}

inline bool AnyWall(std::initializer_list<Offset> points, int16_t x, int16_t y) {
  for (Offset o : points) {
    if (Point(static_cast<int16_t>(x + o.dx), static_cast<int16_t>(y + o.dy), kWallLo, kWallHi)) return true;
  }
  return false;
}

inline bool OnShip(int x, int y) {
  return Point(static_cast<int16_t>(x), static_cast<int16_t>(y), kShipLo, kShipHi);
}

inline void Lose(int16_t& value, int amount) { value = static_cast<int16_t>(value - amount); }

inline void DamageEnemy(int16_t i, int16_t power) {
  Lose(Enemy[i].hitpoint, power);
  EnemyDie(i);
}

// Enemies in state 1 that a test picks out lose the power.
template <class Pick>
void Strike(int16_t power, Pick pick) {
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    if (Enemy[i].state == 1 && pick(Enemy[i])) DamageEnemy(i, power);
  }
}

// An enemy shot used up by a hit: the ground burst for kinds 4 and 10.
inline void EndShot(EnemyShotDefine& s) { s.state = s.kind == 4 || s.kind == 10 ? 3 : 2; }
