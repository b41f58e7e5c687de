// Stage 3's sprite tables and its set-up before the first frame.
#include "engine/ship_tables.h"
#include "engine/sprite_loading.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

void LoadStaticTables() {
  LoadShipTables();
  // Two records of the first file are read and dropped.
  LoadRecords("stage302.qva", EnemyShotTable, {{0, 1}, {-1, 2}, {2, 11}, {18, 3}});
  LoadRecords("stage303.qva", EnemyShotTable, {{1, 1}, {17, 1}, {13, 1}, {21, 16}});
  LoadRecords("map3.qva", BackTable, {{0, 240}});
}

void InitStage1() {
  LoadRecords("explose.qva", Explosion, {{0, 11}});
  LoadRecords("stage301.qva", SpriteTable,
              {{0, 8}, {84, 3}, {96, 8}, {12, 5}, {36, 6}, {48, 4}, {60, 4}, {72, 3}, {108, 4}, {120, 8}, {132, 1}});
  // Each call reads the file from its first record again, so the 54 records stored by the call
  // above are skipped here before four go into Explosion from entry 12. The next call skips those
  // 54 and these four, 58 in all.
  LoadRecords("stage301.qva", Explosion, {{-1, 54}, {12, 4}});
  LoadRecords("stage301.qva", SpriteTable,
              {{-1, 58}, {204, 2}, {144, 1}, {156, 4}, {168, 4}, {180, 2}, {192, 2}});
  mapstar = OpenMapStage1_1(kStageFiles.starmap, mapstar);
  mapback = OpenMapStage1_2(kStageFiles.backmap, mapback);
  // The last i is 20, so 21 columns are placed, at x 8, 24 and so on to 328.
  for (int i = 0; i <= 20; ++i) {
    PlaceColumn(static_cast<int16_t>(16 * i + 8));
    back_scrollx += 9;
  }
}
