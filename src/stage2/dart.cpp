// Kind 18, the dart the launcher sends out: it enters to its stop x, then
// waits and dashes at the ship, each wait and dash shorter than the last.
#include <cmath>

#include "stage2/enemies.h"

void EnemyDefine::MoveStage1_19() {
  if (state == 4) {
    Explose1();
    return;
  }
  switch (w1) {
    case 0:
      ShowRow(*this, 14, w2);
      x = I16(x - 4);
      if (++w2 >= 3) {
        w1 = 1;
        w2 = 0;
      }
      break;
    case 1:
      x = I16(x - 4);
      ShowRow(*this, 14, 3 + (w4 = I16(1 - w4)));
      if (x < w5) w1 = 2;
      break;
    case 2:
      ShowRow(*this, 14, 3 + (w4 = I16(1 - w4)));
      if (w2++ > w3) {
        const float dx = static_cast<float>(Player.x - x), dy = static_cast<float>(Player.y - y);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d != 0) {
          vx = dx / d * 4.0f;
          vy = dy / d * 4.0f;
        }
        w1 = 3;
        w2 = 0;
        if (w3 > 5) --w3;
      }
      break;
    default:
      ShowRow(*this, 14, 3 + (w4 = I16(1 - w4)));
      if (w2 < 2 * w3) {
        x = I16(x + static_cast<int16_t>(vx));
        y = I16(y + static_cast<int16_t>(vy));
        ++w2;
      } else {
        w1 = 2;
        w2 = 0;
      }
      break;
  }
  FreeOutsideStandardBounds(*this);
}
