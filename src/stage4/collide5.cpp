// Enemy shots against the ship: the beams and lasers hurt on every frame they
// overlap it and are never used up.
#include "engine/collide_probe.h"

void Collide5() {
  for (int16_t i = 0; i < kEnemyShotCount; ++i) {
    EnemyShotDefine& s = EnemyShot[i];
    if ((s.state != 1 && s.state != 3) || s.kind < 0 || s.kind > 12) continue;
    if (s.kind == 7 || s.kind == 11 || s.kind == 12) {
      if (Overlap(BoxOf(s), BoxOf(Player))) {
        ShipTakesShot(i);
        s.state = 1;
      }
    } else if (ShotTouchesShip(s)) {
      ShipTakesShot(i);
    }
  }
}
