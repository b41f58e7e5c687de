#include "stage5/carrier.h"

#include "engine/spawn.h"
#include "stage5/moves_common.h"

void MoveCarrier(EnemyDefine& e) {
  ScrollWithGround(e);
  if (e.state != 4) {
    FreeOutsideStandardBounds(e);
    return;
  }
  if (e.w3 == 0 && DropItem(e.x, e.y)) e.w3 = 1;
  e.Explose1();
}
