// Enemy shots against the second ship: a shot on its colours whose box meets
// it hurts it and flies on, so one that stays on it hurts it every frame.
#include "engine/collide_probe.h"

void Collide5_2() {
  for (const EnemyShotDefine& s : EnemyShot) {
    if ((s.state != 1 && s.state != 3) || s.kind < 1 || s.kind > 12 || !OnShip(s.x, s.y)) continue;
    if (Overlap(BoxOf(s), BoxOf(SecondPlayer))) Lose(SecondPlayer.energy, s.damage);
  }
}
