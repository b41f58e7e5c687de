// Until the kinds have their own routines, a placed enemy drifts with the scroll
// and is freed once it has left the play area; a dying one explodes.
#include "stage5/behaviours.h"

#include "engine/world.h"

namespace {

bool outside(const EnemyDefine& e) { return e.x < -120 || e.x > 440 || e.y < -160 || e.y > 300; }

void drift(EnemyDefine& e) {
  if (e.state == 4) {
    e.x = static_cast<int16_t>(e.x - ScrollSpeed);
    e.Explose1();
    return;
  }
  e.x = static_cast<int16_t>(e.x - ScrollSpeed);
  if (outside(e)) e.state = 0;
}

}  // namespace

void MoveEnemy(EnemyDefine& e) {
  if (e.kind >= 0 && e.kind <= 23) drift(e);
}
