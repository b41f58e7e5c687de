// The generated data set holds what stage 5's program reads.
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

// Records of a compound sprite file, or -1 when it does not end on a record.
int records(const std::vector<uint8_t>& f) {
  size_t at = 0;
  int n = 0;
  while (at + 4 <= f.size()) {
    at += 4 + (f[at] << 8 | f[at + 1]);
    ++n;
  }
  return at == f.size() ? n : -1;
}

// explose.qva: stage 5 reads its first 14 records, stage 1 all 19.
TEST(StageFiveData, EverySpriteFileHoldsTheRecordsItsLoaderReads) {
  const std::pair<const char*, int> files[] = {
      {"player1.qva", 23},  {"player2.qva", 75},  {"player3.qva", 3},   {"item.qva", 5},
      {"explose.qva", 19},  {"cock.qva", 18},     {"message.qva", 10},  {"outbar.qva", 10},
      {"stage501.qva", 56}, {"stage502.qva", 9},  {"stage503.qva", 17}, {"stage504.qva", 24},
      {"stage505.qva", 240}, {"digit.qva", 11},
  };
  for (auto [name, count] : files) EXPECT_EQ(records(game_file(name)), count) << name;
  EXPECT_GE(game_file("vorlask5.cpt").size(), 768u);
}

TEST(StageFiveData, LayersAreWholeRecordsAndTheScriptBringsEveryKindThenTheBoss) {
  struct Layer {
    const char* name;
    size_t record;
  };
  std::vector<uint8_t> data[3];
  int i = 0;
  for (Layer l : {Layer{"stage5-1.map", 4}, Layer{"stage5-2.map", 9}, Layer{"stage5-3.map", 3}}) {
    const std::vector<uint8_t> f = game_file(l.name);
    ASSERT_GE(f.size(), 2u) << l.name;
    const size_t n = f[0] << 8 | f[1];
    EXPECT_EQ(f.size(), n + 2) << l.name;
    EXPECT_EQ(n % l.record, 0u) << l.name;
    data[i++].assign(f.begin() + 2, f.end());
  }
  const std::vector<uint8_t>& script = data[2];
  EXPECT_EQ(script.size(), data[1].size() / 9 * 24);  // the two layers end together
  std::set<int> kinds;
  int last_kind = -1, markers = 0;
  for (size_t at = 0; at + 3 <= script.size(); at += 3) {
    if (script[at + 2] == 30) ++markers;
    if (script[at] < 1 || script[at] > 4) continue;
    kinds.insert(script[at + 2]);
    last_kind = script[at + 2];
  }
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 20}) EXPECT_TRUE(kinds.count(k)) << k;
  EXPECT_EQ(last_kind, 20);
  EXPECT_GE(markers, 2);
  for (size_t at = 0; at < data[1].size(); ++at) EXPECT_LT(data[1][at], 240) << at;
}

}  // namespace
