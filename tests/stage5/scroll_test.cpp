#include <vector>

#include "stage5/layers.h"
#include "stage5/scroll.h"
#include "world.h"

namespace {

using Scroll = test::World;

int active_tiles_at(int16_t x) {
  int n = 0;
  for (const BackTileDefine& t : BackTile) n += t.active && t.x == x;
  return n;
}

TEST_F(Scroll, NewColumnComesEvery16OverSpeedFrames) {
  struct Case {
    int16_t speed;
    int period;
  };
  for (Case c : {Case{1, 16}, Case{2, 8}, Case{4, 4}, Case{8, 2}}) {
    reset();
    set_back_layer(std::vector<uint8_t>(9 * 40, 3));
    ScrollSpeed = ScrollSpeedNew = c.speed;
    std::vector<int> placed;
    for (int frame = 1; frame <= 3 * c.period; ++frame) {
      BackScroll();
      if (active_tiles_at(328) == 9) placed.push_back(frame);
    }
    EXPECT_EQ(placed, (std::vector<int>{c.period, 2 * c.period, 3 * c.period})) << c.speed;
    EXPECT_EQ(back_scrollx, 27);
  }
}

TEST_F(Scroll, TilesTakeTheirBackTableEntryAndRowFromTheColumn) {
  std::vector<uint8_t> layer(18, 0);
  for (int r = 0; r < 9; ++r) layer[9 + r] = static_cast<uint8_t>(10 + r);
  set_back_layer(layer);
  BackTable.width[12] = 7;
  back_scrollx = 9;
  PlaceColumn(328);
  for (const BackTileDefine& t : BackTile) {
    if (!t.active) continue;
    const int r = (136 - t.y) / 16;
    EXPECT_EQ(t.tile, 10 + r);
    EXPECT_EQ(t.width, t.tile == 12 ? 7 : 16);
  }
}

TEST_F(Scroll, TileNumbersPastTheTableAndReadsPastTheLayerDrawNothing) {
  set_back_layer({239, 240, 255, 1});  // a short last column
  PlaceColumn(8);
  int drawn = 0, empty = 0;
  for (const BackTileDefine& t : BackTile) {
    if (!t.active) continue;
    (t.sprite ? drawn : empty)++;
    if (!t.sprite) {
      EXPECT_EQ(t.height, 0);
    }
  }
  EXPECT_EQ(drawn, 2);  // tiles 239 and 1
  EXPECT_EQ(empty, 7);
}

TEST_F(Scroll, EasingStepsOnTheFrameAfterEachColumn) {
  set_back_layer(std::vector<uint8_t>(9 * 40, 3));
  EaseScrollSpeed();
  BackScroll();
  ScrollSpeedNew = 4;
  std::vector<int> columns, changes;
  int16_t last = ScrollSpeed;
  for (int frame = 1; frame <= 20; ++frame) {
    EaseScrollSpeed();
    if (ScrollSpeed != last) changes.push_back(frame);
    last = ScrollSpeed;
    const int32_t before = back_scrollx;
    BackScroll();
    if (back_scrollx != before) columns.push_back(frame);
  }
  ASSERT_GE(columns.size(), 2u);
  EXPECT_EQ(changes, (std::vector<int>{columns[0] + 1, columns[1] + 1}));
  EXPECT_EQ(columns[1] - columns[0], 16 / 3);
  EXPECT_EQ(ScrollSpeed, 4);
}

TEST_F(Scroll, EndOfTheBackLayerStopsTheScrollOnce) {
  set_back_layer(std::vector<uint8_t>(9, 3));
  back_scrollx = 9;
  EXPECT_EQ(BackScroll(), 1);
  EXPECT_EQ(ScrollSpeed, 0);
  EXPECT_EQ(back_scrollstop, 1);
  ScrollSpeedNew = 8;
  EaseScrollSpeed();
  EXPECT_EQ(ScrollSpeed, 0);
}

TEST_F(Scroll, StarStepReadsUpToFiveRecordsEvery32OverSpeedFrames) {
  // Empty record, three band-1 stars, a band-2 star, then one more.
  set_star_layer({255, 0, 0, 1, 10, 1, 2, 1, 20, 2, 3, 1, 30, 3, 1, 1, 40, 4, 5, 2, 50, 5, 6, 3});
  StarTable.width[1] = 10;
  for (int i = 0; i < 15; ++i) StarScroll();
  EXPECT_EQ(scrollx, 0);
  StarScroll();  // the 16th call at speed 2
  EXPECT_EQ(scrollx, 20);
  EXPECT_EQ(Star[0].y, 10);
  EXPECT_EQ(Star[0].x, 10 / 2 + 320);
  EXPECT_EQ(Star[0].speed, 2);
  EXPECT_EQ(Star[1].y, 20);
  EXPECT_EQ(Star[2].y, 30);
  EXPECT_EQ(Star[35].y, 40);
  EXPECT_EQ(Star[3].state, 0);
}

TEST_F(Scroll, BadBandByteStopsTheStarLayerAndStarsMoveOn) {
  set_star_layer({10, 0, 3, 1, 20, 0, 0, 0, 30, 0, 1, 1});
  for (int i = 0; i < 16; ++i) StarScroll();
  EXPECT_EQ(scrollx, 4);
  for (int i = 0; i < 200; ++i) StarScroll();
  EXPECT_EQ(scrollx, 4);
  EXPECT_EQ(Star[0].state, 0);  // gone past -60
  EXPECT_EQ(Star[1].state, 0);
}

TEST_F(Scroll, StarWithSpeedZeroKeepsItsSlotAndTheLayerRepeats) {
  set_star_layer({10, 0, 0, 3});
  for (int i = 0; i < 16 * 7; ++i) StarScroll();
  for (int i = 45; i < 50; ++i) EXPECT_EQ(Star[i].state, 1) << i;  // band 3 full: later stars dropped
  EXPECT_EQ(Star[45].x, 4 / 2 + 320);
}

TEST_F(Scroll, HitTimerRunsTwoThreeFourThenStops) {
  Enemy[3].state = 1;
  Enemy[3].hittimer = 1;
  std::vector<int16_t> seen;
  for (int i = 0; i < 5; ++i) {
    RestoreBack();
    seen.push_back(Enemy[3].hittimer);
  }
  EXPECT_EQ(seen, (std::vector<int16_t>{2, 3, 4, 0, 0}));
}

TEST_F(Scroll, RestoreBackFreesSpentEnemiesAndTheFirstTenPlayerShots) {
  Enemy[0].state = 2;
  Enemy[1].state = 2;
  Enemy[1].hittimer = 2;
  PlayerShot[9].state = 4;
  PlayerShot[10].state = 4;
  RestoreBack();
  EXPECT_EQ(Enemy[0].state, 0);
  EXPECT_EQ(Enemy[1].state, 2);
  EXPECT_EQ(PlayerShot[9].state, 0);
  EXPECT_EQ(PlayerShot[10].state, 4);
}

}  // namespace
