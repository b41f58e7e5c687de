// Form-2 fire of stage 3: the laser and the arms lock on to every kind but
// the arms' segments, the upper launcher and the markers.
#include "engine/key_readers.h"
#include "engine/keys.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

bool lockable(const EnemyDefine& e) { return e.kind != 11 && e.kind != 12 && e.kind != 21 && e.kind != 30; }

}  // namespace

void PlayerDefine::Attack2() {
  if (!GetKS(kAlt) || state != 1) return;
  if (laserflag == 0) {
    for (int16_t i = 0; i < kEnemyCount; ++i) {
      const EnemyDefine& e = Enemy[i];
      if (e.state == 0 || !lockable(e)) continue;
      StartLaser(*this, i);
      break;
    }
  }
  if (armcount == 0) SendArms(*this, lockable);
}
