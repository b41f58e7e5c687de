// The generator's files as the game reads them, decoded here by a reader of
// the test's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/context.h"
#include "qvaclass/packedmode.h"
#include "support/machine_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes slurp(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A record decoded into rows of pixels (-1 where the sprite leaves the
// background), with its height and width bytes.
struct Sprite {
  int height = 0, width = 0;
  std::vector<std::vector<int>> rows;
};

std::vector<Sprite> decode_file(const Bytes& file) {
  std::vector<Sprite> out;
  size_t at = 0;
  while (at < file.size()) {
    EXPECT_LE(at + 4, file.size()) << "a header cut short";
    const size_t length = static_cast<size_t>(file[at] << 8 | file[at + 1]);
    Sprite s;
    s.height = file[at + 2];
    s.width = file[at + 3];
    const size_t end = at + 4 + length;
    EXPECT_LE(end, file.size()) << "row data cut short";
    at += 4;
    std::vector<int> row;
    while (at < end) {
      const uint8_t skip = file[at++];
      if (skip == 0xFF) {
        s.rows.push_back(row);
        row.clear();
        continue;
      }
      const uint8_t count = file[at++];
      row.resize(row.size() + skip, -1);
      for (int i = 0; i < count; ++i) row.push_back(file[at++]);
    }
    EXPECT_TRUE(row.empty()) << "the last row is not ended";
    out.push_back(s);
  }
  return out;
}

// '#' for the glyph colour, ' ' for the cell colour.
std::vector<std::vector<int>> picture(const std::vector<std::string>& art, int ink, int paper) {
  std::vector<std::vector<int>> rows;
  for (const std::string& line : art) {
    std::vector<int> row;
    for (const char c : line) row.push_back(c == '#' ? ink : paper);
    rows.push_back(row);
  }
  rows.emplace_back();  // the row the callers leave undrawn
  return rows;
}

TEST(GeneratedData, DigitFileHoldsTheFillerAndTheDigits) {
  const std::vector<Sprite> digits = decode_file(slurp("digit.qva"));
  ASSERT_EQ(digits.size(), 11u);
  for (const Sprite& s : digits) {
    EXPECT_EQ(s.width, digits[0].width) << "the places stand width - 1 apart";
    EXPECT_EQ(static_cast<size_t>(s.height), s.rows.size()) << "one row per height byte";
    EXPECT_TRUE(s.rows.back().empty());
    for (size_t r = 0; r + 1 < s.rows.size(); ++r) {
      EXPECT_EQ(static_cast<int>(s.rows[r].size()), s.width - 1) << "a cell is wholly opaque";
      for (const int p : s.rows[r]) EXPECT_TRUE(p == 0 || p == 15);
    }
  }
  const std::vector<std::string> blank(7, "      ");
  EXPECT_EQ(digits[0].rows, picture(blank, 15, 0));
  EXPECT_EQ(digits[2].rows,
            picture({"  #   ", " ##   ", "  #   ", "  #   ", "  #   ", "  #   ", " ###  "}, 15, 0));
  EXPECT_EQ(digits[8].rows,
            picture({"##### ", "    # ", "   #  ", "  #   ", " #    ", " #    ", " #    "}, 15, 0));
  for (size_t a = 0; a < 11; ++a)
    for (size_t b = a + 1; b < 11; ++b) EXPECT_NE(digits[a].rows, digits[b].rows) << a << " " << b;
}

TEST(GeneratedData, StagePalettesHoldTheColourBands) {
  for (const char* name : {"vorlask.cpt", "vorlask2.cpt", "vorlask3.cpt", "vorlask4.cpt",
                           "vorlask5.cpt", "vorlask6.cpt"}) {
    SCOPED_TRACE(name);
    const Bytes p = slurp(name);
    ASSERT_EQ(p.size(), 768u);
    for (const uint8_t v : p) ASSERT_EQ(v % 4, 0) << "the DAC keeps only 6 bits";
    const auto colour = [&](int i) { return std::vector<uint8_t>(p.begin() + 3 * i, p.begin() + 3 * i + 3); };
    EXPECT_EQ(colour(240), (std::vector<uint8_t>{252, 252, 252})) << "the hit flash is white";
    EXPECT_EQ(colour(0), (std::vector<uint8_t>{0, 0, 0}));
    // Whatever the colour tests find must stand out from the empty sky.
    for (int i = 16; i <= 254; ++i) {
      if (i >= 112 && i < 160) continue;
      EXPECT_NE(colour(i), colour(112)) << "colour " << i;
    }
  }
}

class GeneratedDigits : public test::MachineTest {};

TEST_F(GeneratedDigits, TheDrawingObjectLoadsThem) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(VORLASK_GAME_DIR);
  PACKEDMODE gr;
  std::filesystem::current_path(previous);
  for (int s = 0; s < 11; ++s) {
    EXPECT_EQ(gr.digitWidth[s], 7);
    EXPECT_EQ(gr.digitHeight[s], 8);
  }
}

}  // namespace
