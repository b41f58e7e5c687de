// The laser lines against enemies and walls.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/collide_probe.h"

namespace {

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
    if (t.life[k] == 0 || (!Rules::kLinesHitOnWalls && line_on_wall(k))) continue;
    for (int16_t i = 0; i < kEnemyCount; ++i) {
      EnemyDefine& e = Enemy[i];
      if (e.state != 1 || std::abs(t.x[k] - e.x - Play::kLaserAimRight) >= e.width / 3 || std::abs(t.y[k] - e.y) >= e.height / 3) continue;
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
