// Stage 2's sprite tables and its set-up before the first frame.
#include "engine/ship_tables.h"
#include "engine/sprite_loading.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "stage2/script.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

namespace {

// Fills the sprite tables and builds the opening screen. The order matters: pictures and maps are
// loaded first, because the columns, enemies and stars placed afterwards draw on them and advance
// the same map cursors that the frame loop continues from.
constexpr int R = Tables::kRowLength;

}  // namespace

void LoadStaticTables() {
  LoadShipTables();
  LoadRecords("stage203.qva", EnemyShotTable, {{0, 1}, {1, 1}, {17, 1}, {2, 11}, {18, 3}});
  LoadRecords("stage204.qva", EnemyShotTable, {{13, 1}, {14, 1}, {21, 12}});
  LoadRecords("map2.qva", BackTable, {{0, 240}});
}

void InitStage1() {
  LoadRecords("explose.qva", Explosion, {{0, 11}, {R, 4}, {2 * R, 4}});
  LoadRecords("stage201.qva", SpriteTable,
              {{0, 17}, {R, 5}, {2 * R, 5}, {3 * R, 1}, {4 * R, 3}, {5 * R, 1}, {6 * R, 4}, {8 * R, 3},
               {9 * R, 1}, {10 * R, 6}, {11 * R, 3}, {12 * R, 1}, {13 * R, 1}, {14 * R, 5}, {15 * R, 1},
               {16 * R, 2}, {17 * R, 1}, {18 * R, 1}});
  // The two hatchling kinds share their four pictures.
  for (int f = 0; f < 4; ++f) {
    // Row 6 must be loaded by now, since its entries are copied as they stand.
    SpriteTable.sprite[7 * R + f] = SpriteTable.sprite[6 * R + f];
    SpriteTable.width[7 * R + f] = SpriteTable.width[6 * R + f];
    SpriteTable.height[7 * R + f] = SpriteTable.height[6 * R + f];
  }
  LoadRecords("stage202.qva", StarTable, {{0, 12}, {13, 1}, {15, 1}, {17, 1}, {-1, 6}, {18, 1}});
  mapstar = OpenMapStage1_1(kStageFiles.starmap, mapstar);
  mapback = OpenMapStage1_2(kStageFiles.backmap, mapback);
  for (int i = 0; i <= 20; ++i) {
    // The 21 columns are centred at 8, 24 and so on to 328, one more than the 320 width holds;
    // each takes 9 map bytes.
    PlaceColumn(static_cast<int16_t>(16 * i + 8));
    back_scrollx += 9;
  }
  PlaceFirstEnemies();
  // ScrollSpeed must be nonzero here. Speed 2 gives 320 calls and speed 4 gives 160, about 40 star
  // reads either way.
  for (int i = 0; i < 16 / ScrollSpeed * 40; ++i) StarScroll();
}
