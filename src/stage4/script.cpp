// Stage 4's appearance script.
#include "engine/audio.h"
#include "engine/world.h"
#include "stage5/appear.h"
#include "stage5/layers.h"
#include "stage5/script.h"

namespace {

constexpr uint8_t kMarker = 30;
constexpr uint8_t kBoss = 20;

}  // namespace

void AppearShipEnemy() {
  const uint8_t kind = mapenemy[enemy_scrollx + 2];
  const int16_t h = SpriteTable.height[12 * PatternAddressNumber[kind]];
  EnemyDefine* e = nullptr;
  if (!Appear({static_cast<int16_t>((-h) / 2), 420, static_cast<int16_t>(h / 2 + 144), -100}, &e)) return;
  if (kind == kBoss) {
    // Three parts stacked: it enters from above whatever its side.
    e->height = static_cast<int16_t>(3 * h);
    e->y = static_cast<int16_t>((-3 * h) / 2);
    e->fy = e->y;
    StartBossMusic();
  } else {
    e->width = static_cast<int16_t>(3 * e->width);
  }
}

int16_t SelectEnemy() {
  if (enemy_scrollx >= enemy_datasize) {
    enemy_scrollstop = 1;
    return 1;
  }
  const int16_t s = ScrollSpeed != 0 ? ScrollSpeed : 2;
  const int32_t c = enemy_scrollx2++;
  if (c != 16 / s - 1) return 0;
  enemy_scrollx2 = 0;
  for (int i = 0; i < 4 && enemy_scrollx + 3 <= enemy_datasize; ++i) {
    const uint8_t* rec = mapenemy + enemy_scrollx;
    const uint8_t kind = rec[2];
    // Passed over: other entry bytes, the restart marker, and kinds without a
    // sprite row.
    if (rec[0] < 1 || rec[0] > 4 || kind == kMarker || kind > kBoss) enemy_scrollx += 3;
    else if (kind == 0 || kind == 1 || kind == kBoss) AppearShipEnemy();
    else AppearEnemy();
  }
  return 0;
}
