// Enemy shots against the ship.
#include "engine/collide_probe.h"

namespace {

void ship_damage(int16_t i) {
  if (Player.form == 0) Collide_part1(0, 0, i);
  else Collide_part2(0, 0, i);
}

// Whether a shot of one of the point-tested kinds touches the ship's colours.
bool shot_touches_ship(const EnemyShotDefine& s) {
  const int16_t hw = static_cast<int16_t>(s.width / 2), hh = static_cast<int16_t>(s.height / 2);
  const int16_t a = static_cast<int16_t>(s.width / 4), b = static_cast<int16_t>(s.height / 4);
  const auto at = [&](int dx, int dy) { return OnShip(static_cast<int16_t>(s.x + dx), static_cast<int16_t>(s.y + dy)); };
  const auto quarters = [&] { return at(-a, -b) || at(a, -b) || at(-a, b) || at(a, b); };
  if (s.kind == 3) return at(-hw + 2, -hh + 6);
  if ((s.kind == 4 || s.kind == 10) && s.state == 3) return quarters();
  if (s.kind == 10) return at(-hw, -hh) || at(hw, -hh) || at(-hw, hh) || at(hw, hh) || quarters();
  return at(-hw + 2, -hh + 2);
}

}  // namespace

void Collide5() {
  for (int16_t i = 0; i < kEnemyShotCount; ++i) {
    EnemyShotDefine& s = EnemyShot[i];
    if ((s.state != 1 && s.state != 3) || s.kind < 0 || s.kind > 12) continue;
    if (s.kind == 7) {
      if (Overlap(BoxOf(s), BoxOf(Player))) {
        ship_damage(i);
        s.state = 1;
      }
    } else if (shot_touches_ship(s)) {
      ship_damage(i);
    }
  }
}
