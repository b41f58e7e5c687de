#include "stage5/setup.h"

#include "engine/ship_tables.h"
#include "engine/sprite_loading.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

void LoadStaticTables() {
  LoadShipTables();
  LoadRecords("stage503.qva", EnemyShotTable, {{-1, 1}, {1, 1}, {17, 1}, {-1, 2}, {4, 4}, {-1, 6}, {19, 1}, {20, 1}});
  LoadRecords("stage504.qva", EnemyShotTable, {{8, 4}, {13, 1}, {14, 1}, {0, 1}, {21, 17}});
  LoadRecords("stage505.qva", BackTable, {{0, 240}});
}

void InitStage1() {
  LoadRecords("explose.qva", Explosion, {{0, 11}, {13, 3}});
  LoadRecords("stage501.qva", SpriteTable,
              {{0, 3}, {12, 3}, {24, 1}, {36, 3}, {48, 1}, {60, 8}, {72, 1}, {84, 4}, {96, 1}, {108, 1},
               {120, 1}, {122, 1}, {121, 1}, {132, 6}, {156, 11}, {-1, 1}, {168, 3}, {180, 3}, {192, 1},
               {-1, 1}, {193, 1}});
  LoadRecords("stage502.qva", StarTable, {{0, 5}, {-1, 2}, {5, 2}});
  mapstar = OpenMapStage1_1(kStageFiles.starmap, mapstar);
  mapback = OpenMapStage1_2(kStageFiles.backmap, mapback);
  for (BackDefine& s : Star) s.state = 0;
  for (int i = 0; i <= 20; ++i) {
    PlaceColumn(static_cast<int16_t>(16 * i + 8));
    back_scrollx += 9;
  }
  ScrollSpeed = 2;
  for (int i = 0; i < 32 / ScrollSpeed * 40; ++i) StarScroll();
}
