// Enemy shots against the ship: the big beam and the tracing segments hurt on
// every frame their boxes of thirds overlap the ship's.
#include "engine/collide_probe.h"

namespace {

template <class T>
Box thirds(const T& o) {
  return {o.x - o.width / 3, o.y - o.height / 3, o.x + o.width / 3, o.y + o.height / 3};
}

bool beam_kind(int16_t k) { return k == 2 || k == 4 || k == 7 || k == 11; }

}  // namespace

void Collide5() {
  for (int16_t i = 0; i < kEnemyShotCount; ++i) {
    EnemyShotDefine& s = EnemyShot[i];
    if ((s.state != 1 && s.state != 3) || s.kind < 1 || s.kind > 12) continue;
    if (beam_kind(s.kind)) {
      if (Overlap(thirds(s), thirds(Player))) {
        ShipTakesShot(i);
        s.state = 1;
      }
    } else if (ShotTouchesShip(s)) {
      ShipTakesShot(i);
    }
  }
}
