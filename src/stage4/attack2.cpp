// Form-2 fire of stage 4: the laser and the arms lock on to every kind but
// 21 and 30, the boss among them.
#include "engine/player.h"
#include "engine/world.h"

namespace {

bool lockable(const EnemyDefine& e) { return e.kind != 21 && e.kind != 30; }
bool laser_target(const EnemyDefine& e) { return e.state != 0 && e.state != 30 && lockable(e); }
bool arm_target(const EnemyDefine& e) { return e.state == 1 && lockable(e); }

}  // namespace

void PlayerDefine::Attack2() { Form2Fire(*this, laser_target, arm_target); }
