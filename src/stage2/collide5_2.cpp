// Enemy shots against the second ship: a shot whose centre lies on a ship's
// colour is used up (the beams stay) and hurts when the two boxes touch.
#include "engine/collide_probe.h"

void Collide5_2() {
  if (SecondPlayer.state != 1) return;
  for (EnemyShotDefine& s : EnemyShot) {
    if ((s.state != 1 && s.state != 3) || !OnShip(s.x, s.y)) continue;
    const bool beam = s.kind == 7 || s.kind == 8;
    Box box = BoxOf(s);
    if (s.kind == 11) box = BoxOf(s.x, s.y, s.width, s.width);
    else if (!beam && (s.kind < 0 || s.kind > 6) && s.kind != 12) continue;
    if (!beam) s.state = s.kind == 4 ? 3 : 2;
    if (Touch(box, BoxOf(SecondPlayer))) Lose(SecondPlayer.energy, s.damage);
  }
}
