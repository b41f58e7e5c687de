// The fighter, which roams on random courses, and the flyer that follows the
// ship's height between the walls.
#include <cstdlib>
#include <cmath>

#include "stage5/enemy_math.h"
#include "stage5/fighter.h"
#include "stage5/moves_common.h"


void EnemyDefine::MoveStage1_9() { MoveFighter(*this, {.courses = 10, .shot_dx = 0, .shot_dy = 0}); }

void EnemyDefine::MoveStage1_12() {
  if (state == 4) {
    Explose1();
    return;
  }
  ScrollWithGround(*this);
  if (w2 < 40) {
    if (y < Player.y && !EdgeTerrain(*this, y + height / 2)) y = I16(y + 2);
    if (Player.y < y && !EdgeTerrain(*this, y - height / 2)) y = I16(y - 2);
  }
  if (w2 == 40) AttackStage1_12(0, 0);
  if (w2++ > 45) w2 = 0;
  FreeOutsideStandardBounds(*this);
}
