// Enemy shots against the second ship: a shot whose centre lies on a ship's
// colour is used up and hurts when the boxes touch; the beams hurt and fly on.
#include "engine/collide_probe.h"

void Collide5_2() {
  if (SecondPlayer.state != 1) return;
  for (EnemyShotDefine& s : EnemyShot) {
    if ((s.state != 1 && s.state != 3) || !OnShip(s.x, s.y)) continue;
    const bool beam = s.kind == 7 || s.kind == 9;
    if (!beam && !((s.kind >= 0 && s.kind <= 6) || s.kind == 11 || s.kind == 12)) continue;
    if (!beam) s.state = s.kind == 4 ? 3 : 2;
    if (Touch(BoxOf(s), BoxOf(SecondPlayer))) Lose(SecondPlayer.energy, s.damage);
  }
}
