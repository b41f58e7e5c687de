// Player shots against terrain and enemies.
#include <initializer_list>

#include "engine/collide_probe.h"

namespace {

enum class Hit { kNone, kEnemy, kTerrain };

struct Probe {
  int16_t dx, dy;
};

struct Found {
  Hit hit = Hit::kNone;
  int16_t x = 0, y = 0;
};

// The last probe that finds an enemy or terrain colour wins.
Found find_hit(const PlayerShotDefine& s, std::initializer_list<Probe> probes, int16_t terrain_hi = kTerrainHi) {
  Found f;
  for (Probe p : probes) {
    const auto px = static_cast<int16_t>(s.x + p.dx), py = static_cast<int16_t>(s.y + p.dy);
    if (Point(px, py, kEnemyLo, kEnemyHi)) f = {Hit::kEnemy, px, py};
    if (Point(px, py, kTerrainLo, terrain_hi)) f = {Hit::kTerrain, px, py};
  }
  return f;
}

Found hit_point(const PlayerShotDefine& s) {
  switch (s.kind) {
    case 1: case 3: return find_hit(s, {{12, 0}, {8, 0}});
    case 2: return find_hit(s, {{static_cast<int16_t>(-s.width / 3), 0}, {0, 0}});
    case 10: {
      const auto h2 = static_cast<int16_t>(s.width / 2);
      return find_hit(s, {{static_cast<int16_t>(18 - h2), -2},
                          {static_cast<int16_t>(8 - h2), 1},
                          {static_cast<int16_t>(12 - h2), 0},
                          {static_cast<int16_t>(12 - h2), 4}});
    }
    case 14: {
      // Where there is no terrain (an empty band) the arms stop on nothing but enemies.
      const int16_t top = kTerrainLo > kTerrainHi ? kTerrainHi : Rules::kArmTerrainHi;
      return find_hit(s, {{s.dx1, s.dy1}, {s.dx2, s.dy2}}, top);
    }
    default: return {};
  }
}

void on_hit(PlayerShotDefine& s) {
  s.state = s.kind == 2 ? 3 : 2;
}

void hit_enemies(PlayerShotDefine& s, const Found& f) {
  const bool stops = f.hit == Hit::kTerrain && Point(f.x, f.y, kTerrainLo, Rules::kArmTerrainHi);
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (stops) on_hit(s);
    const bool wide = Rules::kWideCarrierBox && e.kind == 14;
    const Box box = wide ? Box{e.x - e.width, e.y - e.height, e.x + e.width, e.y + e.height} : BoxOf(e);
    if (e.state == 1 && Contains(box, f.x, f.y)) {
      const bool rock = e.kind >= 3 && e.kind <= 8;
      if (f.hit != Hit::kTerrain || (Rules::kTerrainShotsDamage && !rock)) DamageEnemy(i, s.power);
      on_hit(s);
      if (s.kind == 14 && Player.armlevel == 2) {
        s.state = 3;
        s.counter = 0;
      }
      if (s.kind == 1) {
        s.sprite = PlayerShotTable.sprite[4];
        s.height = PlayerShotTable.height[4];
      }
      if (s.kind == 10) {
        s.y = static_cast<int16_t>(s.y + s.hitstep);
        s.sprite = PlayerShotTable.sprite[13];
        s.height = PlayerShotTable.height[13];
      }
    }
    if (e.state == -1) e.state = 1;  // a fragment that was looked at comes alive
  }
}

// Fragments (state -1) that a pass has looked at come alive.
void wake_fragments() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == -1) e.state = 1;
  }
}

template <class Pick>
void strike(int16_t power, Pick pick) {
  Strike(power, pick);
  wake_fragments();
}

void beam(const PlayerShotDefine& s) {
  const PlayerShotDefine& first = PlayerShot[32];
  if (first.counter < 18 || first.counter > 30) return;
  const Box reach = BoxOf(first);
  strike(s.power, [&](const EnemyDefine& e) {
    const Box b = BoxOf(e);
    return b.t < reach.b && reach.t < b.b;
  });
}

void shot_pass(PlayerShotDefine& s) {
  switch (s.kind) {
    case 11: beam(s); return;
    case 12: strike(s.power, [&](const EnemyDefine& e) { return Overlap(BoxOf(e), BoxOf(s)); }); return;
    case 13:
      if (s.counter != 4) return;
      strike(s.power, [&](EnemyDefine& e) {
        const Box b = BoxOf(e);
        const bool hit = b.l < s.x + 80 && s.x - 20 < b.r;
        if (hit) e.hittimer = 1;
        return hit;
      });
      return;
    default: break;
  }
  const Found f = hit_point(s);
  if (f.hit == Hit::kNone) return;
  hit_enemies(s, f);
  if (s.kind == 2 && Player.testflag == 1) {
    Player.MissileAttack2(static_cast<int16_t>(s.x + 5), s.y);
    Player.missileflag = 1;
  }
}

}  // namespace

void Collide1() {
  for (PlayerShotDefine& s : PlayerShot) {
    if (s.state == 1) shot_pass(s);
  }
}
