// Form-2 fire in stage 1: the laser locks on the first enemy on screen and the
// arms go out to every enemy in state 1, but never to the rock or its
// fragments.
#include "engine/key_readers.h"
#include "engine/keys.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

bool lockable(const EnemyDefine& e) { return (e.kind < 3 || e.kind > 8) && e.kind != 30; }

bool on_screen(const EnemyDefine& e) { return e.x >= 0 && e.x < 320 && e.y >= 0 && e.y < 144; }

}  // namespace

void PlayerDefine::Attack2() {
  if (!GetKS(kAlt) || state != 1) return;
  if (laserflag == 0) {
    for (int16_t i = 0; i < kEnemyCount; ++i) {
      const EnemyDefine& e = Enemy[i];
      if (e.state == 0 || !on_screen(e) || !lockable(e)) continue;
      StartLaser(*this, i);
      break;
    }
  }
  if (armcount == 0) SendArms(*this, lockable);
}
