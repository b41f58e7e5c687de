// Exploding missiles and arms against enemies.
#include "engine/collide_probe.h"

void Collide7() {
  for (PlayerShotDefine& s : PlayerShot) {
    if (s.state != 3 || (s.kind != 2 && s.kind != 14)) continue;
    Strike(s.power, [&](const EnemyDefine& e) { return Overlap(BoxOf(e), BoxOf(s)); });
  }
}
