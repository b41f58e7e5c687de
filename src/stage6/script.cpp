// Stage 6's appearance script: four records every 8 / s frames, and every
// record entering by a side 1..4 is placed, whatever its kind.
#include "engine/world.h"
#include "stage5/layers.h"
#include "stage5/script.h"

int16_t SelectEnemy() {
  if (enemy_scrollx >= enemy_datasize) {
    enemy_scrollstop = 1;
    return 1;
  }
  const int16_t s = ScrollSpeed != 0 ? ScrollSpeed : 2;
  const int32_t c = enemy_scrollx2++;
  if (c < 8 / s - 1) return 0;
  enemy_scrollx2 = 0;
  for (int i = 0; i < 4 && enemy_scrollx + 3 <= enemy_datasize; ++i) {
    const uint8_t side = mapenemy[enemy_scrollx];
    if (side >= 1 && side <= 4) AppearEnemy();
    else enemy_scrollx += 3;
  }
  return 0;
}
