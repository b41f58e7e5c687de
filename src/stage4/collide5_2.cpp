// Enemy shots against the second ship.
#include "engine/collide_probe.h"

void Collide5_2() {
  for (EnemyShotDefine& s : EnemyShot) {
    if ((s.state != 1 && s.state != 3) || s.kind < 0 || s.kind > 12 || !OnShip(s.x, s.y)) continue;
    // The beams and lasers keep their state.
    if (s.kind != 7 && s.kind != 11 && s.kind != 12) EndShot(s);
    if (Touch(BoxOf(s), BoxOf(SecondPlayer))) Lose(SecondPlayer.energy, s.damage);
  }
}
