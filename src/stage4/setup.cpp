// Stage 4's sprite tables and its set-up before the first frame.
#include "engine/ship_tables.h"
#include "engine/sprite_loading.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

void LoadStaticTables() {
  LoadShipTables();
  LoadRecords("stage403.qva", EnemyShotTable, {{-1, 1}, {1, 1}, {17, 1}, {-1, 2}, {4, 4}, {-1, 6}, {19, 2}});
  LoadRecords("stage404.qva", EnemyShotTable, {{8, 4}, {13, 1}, {14, 1}, {0, 1}, {21, 9}, {31, 4}});
  LoadRecords("stage406.qva", EnemyShotTable, {{35, 7}});
  LoadRecords("stage405.qva", BackTable, {{0, 240}});
}

void InitStage1() {
  LoadRecords("explose.qva", Explosion, {{0, 11}});
  LoadRecords("stage401.qva", SpriteTable,
              {{0, 3}, {12, 3}, {24, 2}, {36, 1}, {48, 1}, {60, 3}, {72, 4}, {84, 7}, {96, 4}, {108, 1},
               {120, 8}, {132, 4}, {144, 4}, {156, 3}});
  LoadRecords("stage402.qva", StarTable, {{0, 13}});
  mapstar = OpenMapStage1_1(kStageFiles.starmap, mapstar);
  mapback = OpenMapStage1_2(kStageFiles.backmap, mapback);
  for (int i = 0; i <= 20; ++i) {
    PlaceColumn(static_cast<int16_t>(16 * i + 8));
    back_scrollx += 9;
  }
  // Open space scrolls at one speed from the first frame; the star field is
  // filled before it.
  ScrollSpeed = ScrollSpeedNew = 8;
  for (int i = 0; i < 16 / ScrollSpeed * 40; ++i) StarScroll();
}
