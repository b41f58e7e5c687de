// The title's generated files: an animation the player reads to its last
// byte, whose last frame leaves room for the menu's sprites beside its
// labels, and the menu sprites themselves.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screens/delta.h"

namespace {

std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The colours of the box x0..x1 by y0..y1 of the picture.
std::set<uint8_t> colours(const std::vector<uint8_t>& p, int x0, int x1, int y0, int y1) {
  std::set<uint8_t> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.insert(p[static_cast<size_t>(y * 320 + x)]);
  return out;
}

TEST(TitleData, TheAnimationBuildsTheMenuBackgroundInTwentyToThirtyFrames) {
  const std::string anim = game_file("title.qva");
  ASSERT_GT(anim.size(), static_cast<size_t>(delta::kHeaderBytes));
  const int n = static_cast<uint8_t>(anim[0]) | static_cast<uint8_t>(anim[1]) << 8;
  EXPECT_GE(n, 20);
  EXPECT_LE(n, 30);
  std::vector<uint8_t> p(64000, 0);
  size_t at = delta::kHeaderBytes;
  std::set<size_t> changed_frames;
  for (int k = 0; k < n; ++k) {
    const std::vector<uint8_t> before = p;
    ASSERT_TRUE(delta::decode(p.data(), [&] { return at < anim.size() ? static_cast<uint8_t>(anim[at++]) : -1; }))
        << "frame " << k;
    if (p != before) changed_frames.insert(static_cast<size_t>(k));
  }
  EXPECT_EQ(at, anim.size()) << "nothing after the last frame";
  EXPECT_EQ(changed_frames.size(), static_cast<size_t>(n)) << "every frame adds to the picture";
  // The labels stand right of x 105 on the item rows; the cursor's column
  // and the option's place are plain panel.
  for (int row : {144, 162, 181}) EXPECT_GT(colours(p, 106, 170, row - 3, row + 3).size(), 1u) << "row " << row;
  EXPECT_EQ(colours(p, 85, 105, 136, 188).size(), 1u);
  EXPECT_EQ(colours(p, 180, 215, 155, 169), colours(p, 85, 105, 136, 188));
}

TEST(TitleData, TheMenuFileHoldsFiveSmallRecords) {
  const std::string menu = game_file("titles.qva");
  int records = 0;
  for (size_t p = 0; p + 4 <= menu.size(); ++records) {
    const size_t length = static_cast<uint8_t>(menu[p]) << 8 | static_cast<uint8_t>(menu[p + 1]);
    EXPECT_LT(static_cast<uint8_t>(menu[p + 2]), 18) << "record " << records;
    EXPECT_LE(static_cast<uint8_t>(menu[p + 3]), 21) << "record " << records;
    p += 4 + length;
    ASSERT_LE(p, menu.size());
  }
  EXPECT_EQ(records, 5);
}

TEST(TitleData, StageFivesDefaultEnemyMapIsItsActiveOne) {
  EXPECT_EQ(game_file("stage5-4.map"), game_file("stage5-3.map"));
  EXPECT_FALSE(game_file("stage5-4.map").empty());
}

}  // namespace
