// Player shots against the enemy shots that can be shot down: the homing
// missiles and the crawlers' and gun pods' shots.
#include "engine/collide_probe.h"

void Collide9() {
  for (PlayerShotDefine& p : PlayerShot) {
    if (p.state != 1) continue;
    for (EnemyShotDefine& e : EnemyShot) {
      if (e.state != 1 || (e.kind != 2 && e.kind != 6) || !Overlap(BoxOf(p), BoxOf(e))) continue;
      e.state = 2;
      if (p.kind == 1 || p.kind == 14) p.state = 2;
    }
  }
}
