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

// Whether a stage's ship also rams by its centre (a rule only stage 3 gives).
template <class R>
constexpr bool RamsByCentre() {
  if constexpr (requires { R::kRamByCentre; }) return R::kRamByCentre;
  else return false;
}

// The last of the ship's ten ramming probes that finds an enemy colour; a
// centre probe goes first, so that the ten keep their precedence.
inline bool ShipMeetsEnemy(int16_t& hx, int16_t& hy) {
  const PlayerDefine& p = Player;
  const int qw = (p.width / 2) / 2, qh = (p.height / 2) / 2, H = p.height / 2;
  const bool centre = RamsByCentre<Rules>() && ProbeEnemy(p.x, p.y, {{0, 0}}, hx, hy);
  const bool ten = ProbeEnemy(p.x, p.y,
                              {{qw, 0}, {-qw, 0}, {qw, -qh}, {-qw, -qh}, {qw, qh}, {-qw, qh}, {qw, -H + 3}, {qw, H - 3},
                               {-qw, -H + 3}, {-qw, H - 3}},
                              hx, hy);
  return centre || ten;
}

// The last of the second ship's eight ramming probes that finds an enemy colour.
inline bool SecondShipMeetsEnemy(int16_t& hx, int16_t& hy) {
  const SecondPlayerDefine& p = SecondPlayer;
  const int qw = (p.width / 2) / 2, qh = (p.height / 2) / 2, H = p.height / 2;
  return ProbeEnemy(p.x, p.y,
                    {{qw, -qh}, {-qw, -qh}, {qw, qh}, {-qw, qh}, {qw, -H + 3}, {qw, H - 3}, {-qw, -H + 3},
                     {-qw, H - 3}},
                    hx, hy);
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

// The ship takes enemy shot i by its form.
inline void ShipTakesShot(int16_t i) {
  if (Player.form == 0) Collide_part1(0, 0, i);
  else Collide_part2(0, 0, i);
}

// Whether a shot of one of the point-tested kinds touches the ship's colours.
inline bool ShotTouchesShip(const EnemyShotDefine& s) {
  const int16_t hw = static_cast<int16_t>(s.width / 2), hh = static_cast<int16_t>(s.height / 2);
  const int16_t a = static_cast<int16_t>(s.width / 4), b = static_cast<int16_t>(s.height / 4);
  const auto at = [&](int dx, int dy) { return OnShip(static_cast<int16_t>(s.x + dx), static_cast<int16_t>(s.y + dy)); };
  const auto quarters = [&] { return at(-a, -b) || at(a, -b) || at(-a, b) || at(a, b); };
  if (s.kind == 3) return at(-hw + 2, -hh + 6);
  if ((s.kind == 4 || s.kind == 10) && s.state == 3) return quarters();
  if (s.kind == 10) return at(-hw, -hh) || at(hw, -hh) || at(-hw, hh) || at(hw, hh) || quarters();
  return at(-hw + 2, -hh + 2);
}
