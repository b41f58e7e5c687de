// Enemy shots against terrain, the laser lines and the items.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/box.h"
#include "engine/collide.h"
#include "engine/world.h"

namespace {

bool terrain(int x, int y) {
  return Point(static_cast<int16_t>(x), static_cast<int16_t>(y), kTerrainLo, kTerrainHi);
}

bool line_on_wall(int k) {
  return Point(PlayerShot2Table.x[k], PlayerShot2Table.y[k], kWallLo, kWallHi);
}

void end_laser() {
  Player.laserflag = 0;
  PlayerShot2Table.target = -1;
  PlayerShot2Table.count = 0;
  PlayerShot2Table.step = 0;
}

}  // namespace

void Collide3() {
  for (EnemyShotDefine& s : EnemyShot) {
    if ((s.state != 1 && s.state != 3) || s.kind < 0 || s.kind > 13 || s.kind == 7) continue;
    const int hw = s.width / 2, hh = s.height / 2;
    if (s.kind == 4 || s.kind == 10) {
      if (terrain(s.x - hw + 2, s.y - hh + 2) || terrain(s.x + hw - 2, s.y - hh + 2) ||
          terrain(s.x - hw + 2, s.y + hh - 2) || terrain(s.x + hw - 2, s.y + hh - 2) || terrain(s.x, s.y)) {
        s.state = 3;
      }
    } else if (terrain(s.x - hw + 2, s.y - hh + (s.kind == 3 ? 6 : 2))) {
      s.state = 2;
    }
  }
}

void Collide6() {
  PlayerShot2TableDefine& t = PlayerShot2Table;
  if (t.target < 0 || t.target >= kEnemyCount || Enemy[t.target].state != 1) {
    end_laser();
    return;
  }
  if (t.count < 0) {
    std::fill(std::begin(t.life), std::end(t.life), 0);
    end_laser();
    return;
  }
  for (int k = 0; k < kLaserLines; ++k) {
    if (t.life[k] == 0 || line_on_wall(k)) continue;
    for (int16_t i = 0; i < kEnemyCount; ++i) {
      EnemyDefine& e = Enemy[i];
      if (e.state != 1 || std::abs(t.x[k] - e.x) >= e.width / 3 || std::abs(t.y[k] - e.y) >= e.height / 3) continue;
      t.life[k] = 0;
      e.hitpoint = static_cast<int16_t>(e.hitpoint - t.power[k]);
      EnemyDie(i);
      --t.count;
    }
  }
  for (int k = 0; k < kLaserLines; ++k) {
    if (t.life[k] != 0 && line_on_wall(k)) {
      end_laser();
      return;
    }
  }
}

void Collide8() {
  PlayerDefine& p = Player;
  for (ItemDefine& it : Item) {
    if (it.state != 1 || !Overlap(BoxOf(it), BoxOf(p))) continue;
    it.state = 0;
    ShowMessage(static_cast<int16_t>(it.kind + 4));
    switch (it.kind) {
      case 0: p.part1 = p.part2 = p.part3 = 22; break;
      case 1: p.energy = p.energy > 104 ? 130 : static_cast<int16_t>(p.energy + 25); break;
      case 2: p.psychoenergy = static_cast<int16_t>(std::min(130, p.psychoenergy + p.psychoenergy * 5 / 10)); break;
      case 3: p.armlevel = static_cast<int16_t>(std::min(2, p.armlevel + 1)); break;
      case 4: p.shotlevel = static_cast<int16_t>(std::min(2, p.shotlevel + 1)); break;
      default: break;
    }
  }
}
