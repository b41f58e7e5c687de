// Enemy shots against the ship, by each kind's probes; the beams hurt on
// every frame they overlap it. Stage 3 links this pass for its own kinds.
#include "engine/collide_probe.h"

namespace {

bool hits(const EnemyShotDefine& s) {
  const int hw = s.width / 2, hh = s.height / 2;
  const auto at = [&](int dx, int dy) { return OnShip(s.x + dx, s.y + dy); };
  switch (s.kind) {
    case 3: return at(-hw + 2, -hh + 6);
    case 4:
      if (s.state == 3) {
        const int a = s.width / 4, b = s.height / 4;
        return at(-a, -b) || at(a, -b) || at(-a, b) || at(a, b);
      }
      return at(-hw + 2, -hh + 2);
    case 11: return at(-hw + 2, -hh + 3) || at(-hw + 2, -hh + 11);
    case 0: case 1: case 2: case 5: case 6: case 12: return at(-hw + 2, -hh + 2);
    default: return false;
  }
}

}  // namespace

void Collide5() {
  for (int16_t i = 0; i < kEnemyShotCount; ++i) {
    EnemyShotDefine& s = EnemyShot[i];
    if (s.state != 1 && s.state != 3) continue;
    if (s.kind == 7 || s.kind == 8) {
      if (Overlap(BoxOf(s), BoxOf(Player))) {
        ShipTakesShot(i);
        s.state = 1;
      }
    } else if (hits(s)) {
      ShipTakesShot(i);
    }
  }
}
