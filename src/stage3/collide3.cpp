// Enemy shots against the cave: the bursts' corners, one probe for the others;
// a wide beam that touches the rock flies on, but no longer hurts.
#include "engine/collide_probe.h"

namespace {

bool rock(int x, int y) { return Point(static_cast<int16_t>(x), static_cast<int16_t>(y), kTerrainLo, kTerrainHi); }

}  // namespace

void Collide3() {
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 1 && s.state != 3) continue;
    const int hw = s.width / 2, hh = s.height / 2;
    switch (s.kind) {
      case 1: case 2: case 5: case 6:
        if (rock(s.x - hw + 2, s.y - hh + 2)) s.state = 2;
        break;
      case 3: case 9:
        if (rock(s.x - hw + 2, s.y - hh + 6)) s.state = 2;
        break;
      case 4:
        if (rock(s.x - hw + 2, s.y - hh + 2) || rock(s.x + hw - 2, s.y - hh + 2) || rock(s.x - hw + 2, s.y + hh - 2) ||
            rock(s.x + hw - 2, s.y + hh - 2) || rock(s.x, s.y)) {
          s.state = 3;
        }
        break;
      default: break;
    }
  }
}
