// The generated data set holds what stage 4's program reads, in the colours
// its tests rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Record {
  int width, height;
  std::set<int> colours;
};

// The records of a compound sprite file with the colours their rows draw.
std::vector<Record> records(const std::vector<uint8_t>& f) {
  std::vector<Record> out;
  size_t at = 0;
  while (at + 4 <= f.size()) {
    const size_t length = f[at] << 8 | f[at + 1];
    Record r{f[at + 3], f[at + 2], {}};
    size_t p = at + 4;
    const size_t end = p + length;
    while (p < end) {
      if (f[p] == 0xFF) {
        ++p;
        continue;
      }
      const int count = f[p + 1];
      for (int k = 0; k < count; ++k) r.colours.insert(f[p + 2 + static_cast<size_t>(k)]);
      p += 2 + static_cast<size_t>(count);
    }
    out.push_back(r);
    at = end;
  }
  return out;
}

bool all_within(const Record& r, int lo, int hi) {
  for (int c : r.colours) {
    if (c < lo || c > hi) return false;
  }
  return true;
}

TEST(StageFourData, SpriteFilesHoldTheirRecordsInTheirColours) {
  const std::pair<const char*, size_t> files[] = {{"stage401.qva", 48}, {"stage402.qva", 13}, {"stage403.qva", 17},
                                                  {"stage404.qva", 20}, {"stage405.qva", 240}, {"stage406.qva", 7}};
  for (auto [name, count] : files) EXPECT_EQ(records(game_file(name)).size(), count) << name;
  for (const Record& r : records(game_file("stage401.qva"))) {
    EXPECT_TRUE(all_within(r, 160, 254));
    EXPECT_FALSE(r.colours.count(240));
  }
  for (const Record& r : records(game_file("stage402.qva"))) EXPECT_TRUE(all_within(r, 120, 127));
  for (const Record& r : records(game_file("stage405.qva"))) {
    EXPECT_TRUE(all_within(r, 112, 119));
    EXPECT_EQ(r.width, 16);
    EXPECT_EQ(r.height, 17) << "16 rows and the empty one";
  }
}

TEST(StageFourData, TheBigShipsOuterSlicesAreWideAndPictureFramesKeepTheirRowsSize) {
  const std::vector<Record> r = records(game_file("stage401.qva"));
  ASSERT_EQ(r.size(), 48u);
  EXPECT_GE(r[0].width, 52);
  EXPECT_GE(r[2].width, 52);
  // Rows of 3, 3, 2, 1, 1, 3, 4, 7, 4, 1, 8, 4, 4, 3: the jet (7), the wave
  // fighter (10) and the pods (11, 12) change only their pictures.
  const int first[] = {0, 3, 6, 8, 9, 10, 13, 17, 24, 28, 29, 37, 41, 45};
  const int counts[] = {3, 3, 2, 1, 1, 3, 4, 7, 4, 1, 8, 4, 4, 3};
  for (int row : {7, 10, 11, 12}) {
    for (int f = 1; f < counts[row]; ++f) {
      EXPECT_EQ(r[static_cast<size_t>(first[row] + f)].width, r[static_cast<size_t>(first[row])].width) << row;
      EXPECT_EQ(r[static_cast<size_t>(first[row] + f)].height, r[static_cast<size_t>(first[row])].height) << row;
    }
  }
}

TEST(StageFourData, TheScriptBringsEveryKindEarlyAndTheBossAfterTheTilesEnd) {
  std::vector<uint8_t> data[3];
  int i = 0;
  for (auto [name, record] : {std::pair{"stage4-1.map", 4u}, std::pair{"stage4-2.map", 9u}, std::pair{"stage4-3.map", 3u}}) {
    const std::vector<uint8_t> f = game_file(name);
    ASSERT_GE(f.size(), 2u) << name;
    const size_t n = f[0] << 8 | f[1];
    EXPECT_EQ(f.size(), n + 2) << name;
    EXPECT_EQ(n % record, 0u) << name;
    data[i++].assign(f.begin() + 2, f.end());
  }
  EXPECT_EQ(game_file("stage4-4.map"), game_file("stage4-3.map"));
  std::set<int> bands;
  for (size_t at = 0; at + 4 <= data[0].size(); at += 4) {
    if (data[0][at] != 255) bands.insert(data[0][at + 3]);
  }
  EXPECT_EQ(bands, (std::set<int>{0, 1, 2, 3}));
  const size_t columns = data[1].size() / 9;
  EXPECT_GE(columns, 1100u) << "about two minutes at a column every two frames";
  const std::vector<uint8_t>& script = data[2];
  std::set<int> kinds;
  int markers = 0;
  size_t first_enemy = script.size(), last = 0;
  for (size_t at = 0; at + 3 <= script.size(); at += 3) {
    if (script[at] == 0 && script[at + 2] == 30) ++markers;
    if (script[at] < 1 || script[at] > 4) continue;
    kinds.insert(script[at + 2]);
    if (first_enemy == script.size()) first_enemy = at;
    last = at;
  }
  for (int k = 0; k <= 10; ++k) EXPECT_TRUE(kinds.count(k)) << k;
  EXPECT_GE(markers, 2);
  // Twelve bytes every two frames at 20.8 frames a second: within 2 s.
  EXPECT_LT(first_enemy / 12 * 2, 41u);
  EXPECT_EQ(script[last + 2], 20);
  EXPECT_EQ(script[last], 1);
  EXPECT_GT(last, columns * 12) << "read after the tile layer's end";
}

}  // namespace
