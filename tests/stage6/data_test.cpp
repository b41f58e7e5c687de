// The generated data set holds what stage 6's program reads, in the colours
// its lightning collision relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/sprite_records.h"

namespace {

using test::GameFile;
using test::SpriteRecords;

bool touches(const test::SpriteRecord& r, int lo, int hi) {
  for (int c : r.colours) {
    if (c >= lo && c <= hi) return true;
  }
  return false;
}

bool within(const test::SpriteRecord& r, int lo, int hi) {
  for (int c : r.colours) {
    if (c < lo || c > hi) return false;
  }
  return true;
}

TEST(StageSixData, SpriteFilesHoldTheirRecordsAndLeaveTheLightningItsColours) {
  const auto boss = SpriteRecords(GameFile("stage601.qva"));
  const auto shots = SpriteRecords(GameFile("stage602.qva"));
  const auto tiles = SpriteRecords(GameFile("stage603.qva"));
  ASSERT_EQ(boss.size(), 14u);
  ASSERT_EQ(shots.size(), 15u);
  ASSERT_EQ(tiles.size(), 240u);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(boss[static_cast<size_t>(i)].width, boss[0].width) << i;
    EXPECT_EQ(boss[static_cast<size_t>(i)].height, boss[0].height) << i;
  }
  for (const auto* file : {&boss, &shots}) {
    for (const test::SpriteRecord& r : *file) {
      EXPECT_TRUE(within(r, 160, 254));
      EXPECT_FALSE(touches(r, 232, 236));
      EXPECT_FALSE(touches(r, 240, 240));
    }
  }
  for (const test::SpriteRecord& r : tiles) EXPECT_TRUE(within(r, 112, 159));
}

TEST(StageSixData, TheLightningsColoursAreTheirOwn) {
  const std::vector<uint8_t> pal = GameFile("vorlask6.cpt");
  ASSERT_EQ(pal.size(), 768u);
  const auto rgb = [&](int i) {
    const auto at = static_cast<size_t>(3 * i);
    return (pal[at] >> 2) << 12 | (pal[at + 1] >> 2) << 6 | (pal[at + 2] >> 2);
  };
  for (int c = 232; c <= 236; ++c) {
    for (int other = 0; other < 256; ++other) {
      if (other < 232 || other > 236) {
        EXPECT_NE(rgb(c), rgb(other)) << c << " " << other;
      }
    }
  }
}

TEST(StageSixData, TheScriptPlacesTheBossFirstAndItsCopyIsTheSame) {
  const std::vector<uint8_t> script = GameFile("stage6-3.map");
  ASSERT_GE(script.size(), 5u);
  EXPECT_EQ(script, GameFile("stage6-4.map"));
  const size_t n = static_cast<size_t>(script[0] << 8 | script[1]);
  ASSERT_EQ(script.size(), n + 2);
  EXPECT_EQ(script[2], 2);  // from the right
  EXPECT_EQ(script[4], 0);  // the boss
  // Every other record places nothing.
  for (size_t at = 5; at + 3 <= script.size(); at += 3) EXPECT_EQ(script[at], 0) << at;
  // The tile layer ends a few columns after the 21 the set-up lays.
  const std::vector<uint8_t> tiles = GameFile("stage6-2.map");
  ASSERT_GE(tiles.size(), 2u);
  const size_t columns = static_cast<size_t>(tiles[0] << 8 | tiles[1]) / 9;
  EXPECT_GT(columns, 21u);
  EXPECT_LT(columns, 40u);
}

}  // namespace
