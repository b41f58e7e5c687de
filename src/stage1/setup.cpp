// Stage 1's sprite sets and its set-up before the first frame.
#include "stage1/setup.h"

#include "engine/ship_tables.h"
#include "engine/sprite_loading.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "stage1/files.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

void LoadStaticTables() {
  LoadShipTables();
  LoadRecords("shot.qva", EnemyShotTable, {{0, 2}, {17, 1}, {2, 11}, {18, 3}});
  LoadRecords("map1.qva", BackTable, {{0, 240}});
}

void LoadBossSprites() { LoadRecords("boss1.qva", SpriteTable, {{320, 8}, {336, 4}}); }

void InitStage1() {
  LoadRecords("explose.qva", Explosion, {{0, 11}, {16, 4}, {32, 4}});
  LoadRecords("enemy1.qva", SpriteTable,
              {{0, 3},   {16, 3},  {32, 3},  {48, 1},  {64, 1},  {80, 1},  {96, 1},  {112, 1}, {128, 1}, {144, 1},
               {160, 1}, {176, 1}, {192, 4}, {224, 1}, {240, 1}, {272, 1}, {288, 1}, {368, 1}, {384, 7}, {400, 3}});
  // Row 16 (256 to 258) shares the first three frames of row 2 (32 to 34), so this copy must
  // follow the load of "enemy1.qva".
  for (int f = 0; f < 3; ++f) {
    SpriteTable.sprite[256 + f] = SpriteTable.sprite[32 + f];
    SpriteTable.width[256 + f] = SpriteTable.width[32 + f];
    SpriteTable.height[256 + f] = SpriteTable.height[32 + f];
  }
  LoadRecords("star1.qva", StarTable, {{0, 12}, {13, 1}, {15, 1}, {17, 2}, {12, 1}, {14, 1}, {16, 1}, {19, 2}});
  if (kSecondBuild) LoadBossSprites();
  mapstar = OpenMapStage1_1(kStageFiles.starmap, mapstar);
  mapback = OpenMapStage1_2(kStageFiles.backmap, mapback);
  // Lays 21 columns, centred at x = 8, 24 and so on up to 328, moving back_scrollx on by 9 after
  // each one.
  for (int i = 0; i <= 20; ++i) {
    PlaceColumn(static_cast<int16_t>(16 * i + 8));
    back_scrollx += 9;
  }
  // Runs the star layer ahead, so mapstar must be open by now and ScrollSpeed must not be 0, as it
  // divides. StarScroll takes records once in 16 / ScrollSpeed calls: at speed 2 that is every 8th
  // call, and 320 calls give 40 batches.
  for (int i = 0; i < 16 / ScrollSpeed * 40; ++i) StarScroll();
}
