// Form-2 fire: the laser's lock-on and the homing arms, on the enemies stage 5
// lets them target.
#include <initializer_list>

#include "engine/key_readers.h"
#include "engine/keys.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

bool lockable(const EnemyDefine& e) {
  for (int16_t k : {9, 10, 14, 15, 20, 21, 30}) {
    if (e.kind == k) return false;
  }
  return true;
}

}  // namespace

void PlayerDefine::Attack2() {
  if (!GetKS(kAlt) || state != 1) return;
  if (laserflag == 0) {
    for (int16_t i = 0; i < kEnemyCount; ++i) {
      if (Enemy[i].state == 0 || !lockable(Enemy[i])) continue;
      StartLaser(*this, i);
      break;
    }
  }
  if (armcount == 0) SendArms(*this, lockable);
}
