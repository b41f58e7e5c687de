// Form-2 fire of stage 5: neither the laser nor the arms lock on to the boss
// and its parts, the pillars or the ground walker.
#include <initializer_list>

#include "engine/player.h"
#include "engine/world.h"

namespace {

bool lockable(const EnemyDefine& e) {
  for (int16_t k : {9, 10, 14, 15, 20, 21, 30}) {
    if (e.kind == k) return false;
  }
  return true;
}

bool laser_target(const EnemyDefine& e) { return e.state != 0 && lockable(e); }
bool arm_target(const EnemyDefine& e) { return e.state == 1 && lockable(e); }

}  // namespace

void PlayerDefine::Attack2() { Form2Fire(*this, laser_target, arm_target); }
