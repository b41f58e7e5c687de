// Enemy shots against terrain.
#include "engine/collide_probe.h"

namespace {

bool terrain(int x, int y) {
  return Point(static_cast<int16_t>(x), static_cast<int16_t>(y), kTerrainLo, kTerrainHi);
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
