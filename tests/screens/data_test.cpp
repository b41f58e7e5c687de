// The generated files of the continue screen, the high-score table and the
// ending: the records their programs load, in the sizes they are drawn at.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Record {
  int height, width;
  std::set<int> colours;
};

std::vector<Record> records(const std::string& name) {
  const std::string f = game_file(name);
  std::vector<Record> out;
  const auto b = [&](size_t i) { return static_cast<uint8_t>(f.at(i)); };
  for (size_t at = 0; at + 4 <= f.size();) {
    const size_t length = static_cast<size_t>(b(at) << 8 | b(at + 1));
    Record r{b(at + 2), b(at + 3), {}};
    for (size_t p = at + 4, end = at + 4 + length; p < end;) {
      if (b(p) == 0xFF) {
        ++p;
        continue;
      }
      const int count = b(p + 1);
      for (int i = 0; i < count; ++i) r.colours.insert(b(p + 2 + static_cast<size_t>(i)));
      p += 2 + static_cast<size_t>(count);
    }
    out.push_back(r);
    at += 4 + length;
  }
  return out;
}

TEST(ScreenData, TheContinueSpritesFitWhereTheyAreDrawn) {
  const std::vector<Record> r = records("continue.qva");
  ASSERT_EQ(r.size(), 23u);
  for (int d = 0; d < 10; ++d) EXPECT_LE(r[d].height - 1, 80) << "digit " << d;  // 100 % stays in rows 0..142
  EXPECT_LE(r[13].width, 68) << "the status label";
  for (int c = 16; c < 23; ++c) {
    EXPECT_LE(r[c].width, 20) << "credit plate " << c - 16;
    EXPECT_LE(r[c].height - 1, 26) << "credit plate " << c - 16;
  }
  EXPECT_EQ(game_file("continue.cpt").size(), 768u);
}

TEST(ScreenData, NoGlyphOfTheTableUsesTheStarsColours) {
  const std::vector<Record> r = records("bestfont.qva");
  ASSERT_EQ(r.size(), 54u);
  for (size_t g = 0; g < r.size(); ++g)
    for (int c : r[g].colours) EXPECT_TRUE(c != 0 && (c < 208 || c > 223)) << "glyph " << g << " colour " << c;
  // The two digit sets differ in colour.
  for (int d = 0; d < 10; ++d) EXPECT_NE(r[d].colours, r[10 + d].colours) << d;
  const std::string palette = game_file("best.cpt");
  ASSERT_EQ(palette.size(), 768u);
  for (int c = 208; c <= 222; ++c)
    EXPECT_NE(palette.substr(static_cast<size_t>(3 * c), 3), std::string(3, '\0')) << "star colour " << c;
}

TEST(ScreenData, TheStaffCardsEmblemAndStars) {
  const std::vector<Record> cards = records("staffnm.qva");
  ASSERT_EQ(cards.size(), 15u);
  EXPECT_EQ(cards[12].width, cards[13].width);
  EXPECT_EQ(cards[12].height, cards[13].height);
  EXPECT_NE(cards[12].colours, cards[13].colours) << "two colourings of the emblem";
  EXPECT_GT(cards[11].height, cards[0].height) << "card 11 is taller";
  EXPECT_EQ(records("star1.qva").size(), 21u);
  EXPECT_EQ(game_file("ending.cpt").size(), 768u);
}

}  // namespace
