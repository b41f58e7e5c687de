// Stage 6's sprite tables and its set-up before the first frame: the layers
// always start at their beginning, also when the stage is continued.
#include "engine/ship_tables.h"
#include "engine/sprite_loading.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

void LoadStaticTables() {
  LoadShipTables();
  LoadRecords("stage602.qva", EnemyShotTable, {{0, 7}, {21, 8}});
  LoadRecords("stage603.qva", BackTable, {{0, 240}});
}

void InitStage1() {
  LoadRecords("explose.qva", Explosion, {{0, 11}});
  // The boss at rest, firing and posing; its engine flame; its charge glow.
  LoadRecords("stage601.qva", SpriteTable, {{0, 9}, {12, 2}, {24, 3}});
  mapstar = OpenMapStage1_1(kStageFiles.starmap, mapstar);
  mapback = OpenMapStage1_2(kStageFiles.backmap, mapback);
  scrollx = back_scrollx = enemy_scrollx = 0;
  for (int i = 0; i <= 20; ++i) {
    PlaceColumn(static_cast<int16_t>(16 * i + 8));
    back_scrollx += 9;
  }
  if (ScrollSpeed != 0) {
    for (int i = 0; i < 40 * (16 / ScrollSpeed); ++i) StarScroll();
  }
}
