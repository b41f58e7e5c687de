// The damage of an enemy shot to the ship, by the zone of the ship it meets.
#include "engine/collide_probe.h"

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
    Lose(*z.gauge, s.damage / 3);
    any = true;
  }
  if (any) Lose(Player.energy, s.damage);
  if (s.kind == Play::kPushingShotKind && Player.x > 33) Lose(Player.x, 8);
  EndShot(s);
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
