// Enemy shots against terrain: the bombs burst, the beams pass through.
#include "engine/collide_probe.h"

namespace {

bool terrain(int x, int y) {
  return Point(static_cast<int16_t>(x), static_cast<int16_t>(y), kTerrainLo, kTerrainHi);
}

}  // namespace

void Collide3() {
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 1 && s.state != 3) continue;
    const int hw = s.width / 2, hh = s.height / 2;
    switch (s.kind) {
      case 4:
        // The four corners, each pulled in by 2 pixels, and the centre are tested. State 3 makes
        // bomb() run the ground burst instead of the arc.
        if (terrain(s.x - hw + 2, s.y - hh + 2) || terrain(s.x + hw - 2, s.y - hh + 2) ||
            terrain(s.x - hw + 2, s.y + hh - 2) || terrain(s.x + hw - 2, s.y + hh - 2) || terrain(s.x, s.y)) {
          s.state = 3;
        }
        break;
      case 1: case 2: case 3: case 5: case 6:
        // One point near the top left corner decides, 6 pixels down for kind 3 and 2 for the
        // others; state 2 starts the ordinary burst in Move.
        if (terrain(s.x - hw + 2, s.y - hh + (s.kind == 3 ? 6 : 2))) s.state = 2;
        break;
      default: break;
    }
  }
}
