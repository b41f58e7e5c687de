#include "stage5/carrier.h"

#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

void MoveCarrier(EnemyDefine& e) {
  ScrollWithGround(e);
  if (e.state != 4) {
    FreeOutsideStandardBounds(e);
    return;
  }
  if (e.w3 == 0) {
    for (ItemDefine& item : Item) {
      if (item.state != 0) continue;
      item.state = 1;
      item.kind = random(5);
      item.sprite = ItemTable.sprite[item.kind];
      item.width = ItemTable.width[item.kind];
      item.height = ItemTable.height[item.kind];
      item.x = e.x;
      item.y = e.y;
      e.w3 = 1;
      break;
    }
  }
  e.Explose1();
}
