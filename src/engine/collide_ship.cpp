// The ships against enemies, walls and enemy shots.
#include <initializer_list>

#include "engine/box.h"
#include "engine/collide.h"
#include "engine/world.h"
#include "stage5/enemy_math.h"

namespace {

struct Offset {
  int dx, dy;
};

// The probe that last found an enemy colour, if any.
bool probe_enemy(const PlayerDefine& p, std::initializer_list<Offset> offsets, int16_t& hx, int16_t& hy) {
  bool found = false;
  for (Offset o : offsets) {
    const auto px = static_cast<int16_t>(p.x + o.dx), py = static_cast<int16_t>(p.y + o.dy);
    if (Point(px, py, kEnemyLo, kEnemyHi)) {
      hx = px;
      hy = py;
      found = true;
    }
  }
  return found;
}

bool any_wall(std::initializer_list<Offset> points, int16_t x, int16_t y) {
  for (Offset o : points) {
    if (Point(static_cast<int16_t>(x + o.dx), static_cast<int16_t>(y + o.dy), kWallLo, kWallHi)) return true;
  }
  return false;
}

bool on_ship(int16_t x, int16_t y) { return Point(x, y, kShipLo, kShipHi); }

void lose(int16_t& value, int amount) { value = static_cast<int16_t>(value - amount); }

void ship_damage(int16_t i) {
  if (Player.form == 0) Collide_part1(0, 0, i);
  else Collide_part2(0, 0, i);
}

// Whether a shot of one of the point-tested kinds touches the ship's colours.
bool shot_touches_ship(const EnemyShotDefine& s) {
  const int16_t hw = static_cast<int16_t>(s.width / 2), hh = static_cast<int16_t>(s.height / 2);
  const int16_t a = static_cast<int16_t>(s.width / 4), b = static_cast<int16_t>(s.height / 4);
  const auto at = [&](int dx, int dy) { return on_ship(static_cast<int16_t>(s.x + dx), static_cast<int16_t>(s.y + dy)); };
  const auto quarters = [&] { return at(-a, -b) || at(a, -b) || at(-a, b) || at(a, b); };
  if (s.kind == 3) return at(-hw + 2, -hh + 6);
  if ((s.kind == 4 || s.kind == 10) && s.state == 3) return quarters();
  if (s.kind == 10) return at(-hw, -hh) || at(hw, -hh) || at(-hw, hh) || at(hw, hh) || quarters();
  return at(-hw + 2, -hh + 2);
}

void end_shot(EnemyShotDefine& s) { s.state = s.kind == 4 || s.kind == 10 ? 3 : 2; }

}  // namespace

void Collide2() {
  const PlayerDefine& p = Player;
  const int qw = (p.width / 2) / 2, qh = (p.height / 2) / 2, H = p.height / 2;
  int16_t hx = 0, hy = 0;
  if (!probe_enemy(p, {{qw, 0}, {-qw, 0}, {qw, -qh}, {-qw, -qh}, {qw, qh}, {-qw, qh}, {qw, -H + 3}, {qw, H - 3},
                       {-qw, -H + 3}, {-qw, H - 3}},
                   hx, hy)) {
    return;
  }
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 1 && Contains(BoxOf(e), hx, hy)) {
      const int16_t hp = e.hitpoint;
      if (e.kind == 16) {
        lose(Player.energy, 10);
      } else {
        lose(Player.energy, hp > 10 ? hp / 10 : 2);
        lose(e.hitpoint, Player.energy / 20);
      }
      for (int16_t* gauge : {&Player.part1, &Player.part2, &Player.part3}) {
        lose(*gauge, random(static_cast<int16_t>(hp / 10)));
      }
      EnemyDie(i);
    }
    if (e.state == -1) e.state = 1;
  }
}

void Collide2_2() {
  SecondPlayerDefine& p = SecondPlayer;
  const int qw = (p.width / 2) / 2, qh = (p.height / 2) / 2, H = p.height / 2;
  int16_t hx = 0, hy = 0;
  if (!probe_enemy(p, {{qw, -qh}, {-qw, -qh}, {qw, qh}, {-qw, qh}, {qw, -H + 3}, {qw, H - 3}, {-qw, -H + 3},
                       {-qw, H - 3}},
                   hx, hy)) {
    return;
  }
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 1 && Contains(BoxOf(e), hx, hy)) {
      lose(e.hitpoint, p.energy / 10);
      lose(p.energy, 5);
      EnemyDie(i);
    }
    if (e.state == -1) e.state = 1;
  }
}

void Collide4() {
  PlayerDefine& p = Player;
  const int a = p.width / 4, b = p.height / 4;
  const bool wall = p.form == 0 ? any_wall({{a - 3, 0}, {a - 3, -b}, {a - 3, b}, {a - 3, -2 * b + 6}, {a - 3, 2 * b - 6}},
                                           p.x, p.y)
                                : any_wall({{2 * a, -b}, {2 * a, b}, {2 * a, 0}}, p.x, p.y);
  if (!wall) return;
  lose(p.x, ScrollSpeed);
  if (p.x < 20) p.energy = 0;
  for (PlayerShotDefine& s : PlayerShot) {
    if (s.kind == 12) lose(s.x, ScrollSpeed);
  }
}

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

void Collide5_2() {
  for (EnemyShotDefine& s : EnemyShot) {
    if ((s.state != 1 && s.state != 3) || s.kind < 0 || s.kind > 12 || !on_ship(s.x, s.y)) continue;
    if (s.kind != 7) end_shot(s);
    if (Touch(BoxOf(s), BoxOf(SecondPlayer))) lose(SecondPlayer.energy, s.damage);
  }
}

namespace {

struct Zone {
  int lo, hi;
  int16_t* gauge;
};

void zone_damage(EnemyShotDefine& s, int16_t dx, int16_t dy, bool rows, const Zone (&zones)[3]) {
  const Box b = BoxOf(s.x + dx, s.y + dy, s.width, s.height);
  const Box ship = BoxOf(Player);
  bool any = false;
  for (const Zone& z : zones) {
    const bool hit = rows ? Touch(b, {ship.l, z.lo, ship.r, z.hi}) : Touch(b, {z.lo, ship.t, z.hi, ship.b});
    if (!hit) continue;
    lose(*z.gauge, s.damage / 3);
    any = true;
  }
  if (any) lose(Player.energy, s.damage);
  end_shot(s);
}

}  // namespace

void Collide_part1(int16_t dx, int16_t dy, int16_t shot) {
  const PlayerDefine& p = Player;
  const int y = p.y, h = p.height;
  zone_damage(EnemyShot[shot], dx, dy, true,
              {{y - h / 2, y - h / 4, &Player.part1}, {y - h / 4, y + h / 4, &Player.part2},
               {y + h / 4, y + h / 2, &Player.part3}});
}

void Collide_part2(int16_t dx, int16_t dy, int16_t shot) {
  const PlayerDefine& p = Player;
  const int x = p.x, w = p.width;
  zone_damage(EnemyShot[shot], dx, dy, false,
              {{x - w / 2, x - w / 6, &Player.part3}, {x - w / 6, x + w / 6, &Player.part2},
               {x + w / 6, x + w / 2, &Player.part1}});
}
