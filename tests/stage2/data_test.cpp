// The generated data set holds what stage 2's program reads, and its maps
// bring what the stage needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty list and no error, so the callers' size checks have
// to catch it.
std::vector<uint8_t> game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks the records without decoding them. Each has a 4-byte head whose first two bytes are the
// body's length, high byte first: 00 03 makes a record of 7 bytes. If the last record runs past
// the end or bytes are left over, the result is -1. An empty file counts as 0 records.
int records(const std::vector<uint8_t>& f) {
  size_t at = 0;
  int n = 0;
  while (at + 4 <= f.size()) {
    at += 4 + (f[at] << 8 | f[at + 1]);
    ++n;
  }
  return at == f.size() ? n : -1;
}

// A layer file is a two-byte length, high byte first, then the records. The checks are EXPECTs
// because an ASSERT cannot be used in a function that returns a value. After a wrong length the
// data is still returned; a file too short for the length gives an empty layer.
std::vector<uint8_t> layer(const char* name, size_t record) {
  const std::vector<uint8_t> f = game_file(name);
  EXPECT_GE(f.size(), 2u) << name;
  if (f.size() < 2) return {};
  const size_t n = f[0] << 8 | f[1];
  EXPECT_EQ(f.size(), n + 2) << name;
  EXPECT_EQ(n % record, 0u) << name;
  return {f.begin() + 2, f.end()};
}

TEST(StageTwoData, EverySpriteFileHoldsTheRecordsItsLoaderReads) {
  const std::pair<const char*, int> files[] = {
      {"stage201.qva", 61}, {"stage202.qva", 22}, {"stage203.qva", 17}, {"stage204.qva", 14},
      {"map2.qva", 240},    {"explose.qva", 19},
  };
  for (auto [name, count] : files) EXPECT_EQ(records(game_file(name)), count) << name;
  EXPECT_GE(game_file("vorlask2.cpt").size(), 768u);
}

TEST(StageTwoData, TheScriptBringsEveryKindThenTheBossGroupInOneRead) {
  const std::vector<uint8_t> script = layer("stage2-3.map", 3);
  std::set<int> kinds;
  int markers = 0;
  size_t boss = 0, first = 0;
  for (size_t at = 0; at + 3 <= script.size(); at += 3) {
    if (script[at] == 0 && script[at + 2] == 30) ++markers;
    // Entry sides 1 to 4 bring an enemy. Other records are markers or blanks, and their third byte
    // must not count as a kind.
    if (script[at] < 1 || script[at] > 4) continue;
    // Stored plus one, so that 0 can go on meaning "none yet" even if the first record brings an
    // enemy.
    if (first == 0) first = at + 1;
    kinds.insert(script[at + 2]);
    if (script[at + 2] == 20) boss = at;
  }
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 24, 25}) EXPECT_TRUE(kinds.count(k)) << k;
  for (int k : {15, 16, 17, 18}) EXPECT_FALSE(kinds.count(k)) << k << " comes only with its owner";
  EXPECT_GE(markers, 3);
  EXPECT_LT(first, 8u * 24) << "a first wave within 3 s";
  ASSERT_GT(boss, 0u);
  // Four records of 3 bytes make 12. A boss at another offset would have its group split over two
  // reads. The loop below checks that kinds 20 to 23 follow one another.
  EXPECT_EQ(boss % 12, 0u) << "the group starts a read of four";
  for (int k = 0; k < 4; ++k) EXPECT_EQ(script[boss + 3 * static_cast<size_t>(k) + 2], 20 + k);
  EXPECT_EQ(game_file("stage2-4.map"), game_file("stage2-3.map"));
  EXPECT_NE(game_file("stage2-5.map"), game_file("stage2-3.map"));
}

TEST(StageTwoData, StarRecordsUseBands1To3AndNameStars) {
  const std::vector<uint8_t> stars = layer("stage2-1.map", 4);
  for (size_t at = 0; at + 4 <= stars.size(); at += 4) {
    // 255 marks a blank record, whose other bytes mean nothing.
    if (stars[at] == 255) continue;
    EXPECT_GE(stars[at + 3], 1) << at;
    EXPECT_LE(stars[at + 3], 3) << at;
    EXPECT_LT(stars[at + 1], 12) << at;
  }
}

// Tiles of map2.qva: 17..24 a floor's top at the tile's top, 25..32 halfway down.
int floor_height(const uint8_t* column) {
  // Counts up from the bottom tile and stops at the first one that is no floor, so a ceiling above
  // a gap adds nothing. The tiles 1, 17, 0 give 32, and 1, 25, 0 give 16 + 8 = 24.
  int h = 0;
  for (int r = 0; r < 9; ++r) {
    const uint8_t t = column[r];
    if (t >= 1 && t <= 24) h = 16 * (r + 1);
    else if (t >= 25 && t <= 32) h = 16 * r + 8;
    else break;
  }
  return h;
}

TEST(StageTwoData, FloorsRiseBySteps8LedgesOf24AndWallsOf40AndEnd) {
  const std::vector<uint8_t> back = layer("stage2-2.map", 9);
  std::set<int> rises;
  bool gap = false;
  // Starts at 1 because each column is compared with the one before it. Only rises are kept: 16 to
  // 24 adds 8, while a drop adds nothing, and a drop to no floor at all sets gap.
  for (size_t c = 1; c < back.size() / 9; ++c) {
    const int before = floor_height(&back[9 * (c - 1)]), now = floor_height(&back[9 * c]);
    if (now > before) rises.insert(now - before);
    gap |= before > 0 && now == 0;
  }
  EXPECT_TRUE(rises.count(8));
  EXPECT_TRUE(rises.count(24));
  EXPECT_TRUE(rises.count(40));
  EXPECT_TRUE(gap) << "floor ends for the fortress and the crawler";
  // map2.qva holds 240 pictures, so the highest tile number with a picture is 239.
  for (uint8_t t : back) EXPECT_LT(t, 240);
}

}  // namespace
