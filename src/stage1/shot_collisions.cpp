// Stage 1's enemy shots against the background, the ship and the second ship,
// and its ground test of the turrets, guns and drifters.
#include "engine/collide_probe.h"

namespace {

struct Probe {
  int dx, dy;
};

// The shot's probe points (up to two); none for kinds 6 to 9.
int probes(const EnemyShotDefine& s, Probe (&p)[2], int kind10_dy) {
  const int l = -s.width / 2, t = -s.height / 2;
  switch (s.kind) {
    case 3: p[0] = {l + 2, t + 6}; return 1;
    case 6:
    case 7:
    case 8:
    case 9: return 0;
    case 10:
      p[0] = {l, t + kind10_dy};
      p[1] = {l + 8, t + kind10_dy};
      return 2;
    case 11:
      p[0] = {l + 2, t + 3};
      p[1] = {l + 2, t + 11};
      return 2;
    default: p[0] = {l + 2, t + 2}; return 1;
  }
}

bool any_point(const EnemyShotDefine& s, int kind10_dy, int16_t lo, int16_t hi) {
  Probe p[2];
  const int n = probes(s, p, kind10_dy);
  for (int i = 0; i < n; ++i) {
    if (Point(static_cast<int16_t>(s.x + p[i].dx), static_cast<int16_t>(s.y + p[i].dy), lo, hi)) return true;
  }
  return false;
}

bool tested(const EnemyShotDefine& s) { return s.state == 1 && s.kind >= 0 && s.kind <= 12; }

}  // namespace

void Collide3() {
  for (EnemyShotDefine& s : EnemyShot) {
    if (tested(s) && any_point(s, 3, kTerrainLo, kTerrainHi)) s.state = 2;
  }
}

void Collide5() {
  for (int16_t i = 0; i < kEnemyShotCount; ++i) {
    EnemyShotDefine& s = EnemyShot[i];
    if (!tested(s) || !any_point(s, 1, kShipLo, kShipHi)) continue;
    if (Player.form == 0)
      Collide_part1(0, 0, i);
    else
      Collide_part2(0, 0, i);
    s.state = 2;  // every kind, the heavy ones too
  }
}

void Collide5_2() {
  for (EnemyShotDefine& s : EnemyShot) {
    const bool kind = (s.kind >= 0 && s.kind <= 5) || (s.kind >= 10 && s.kind <= 12);
    if (s.state != 1 || !kind || !OnShip(s.x, s.y)) continue;
    s.state = 2;
    const int h = s.kind == 11 ? s.width : s.height;
    if (Touch(BoxOf(s.x, s.y, s.width, h), BoxOf(SecondPlayer))) Lose(SecondPlayer.energy, s.damage);
  }
}

// A turret, gun or drifter with no ground (colours 80..87) 10 pixels under it
// (above it for the ceiling turret) explodes, without score.
void Collide9() {
  for (EnemyDefine& e : Enemy) {
    if (e.state != 1 || e.kind < 9 || e.kind > 12) continue;
    const int y = e.kind == 10 ? e.y - e.height / 2 - 10 : e.y + e.height / 2 + 10;
    if (Point(e.x, static_cast<int16_t>(y), 80, 87)) continue;
    e.state = 4;
    e.w1 = 0;
  }
}
