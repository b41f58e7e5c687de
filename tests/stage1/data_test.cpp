// The generated data set holds what stage 1's programs read, drawn and placed
// the way the stage's colour tests need.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using File = std::vector<uint8_t>;

// A file that cannot be opened yields an empty vector, so it shows up as a wrong record count or
// size.
File game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// rows holds at most height - 1 entries, so loops over the picture must go by rows.size() and not
// by height.
struct Picture {
  int width = 0, height = 0;           // as the record's bytes say
  std::vector<std::vector<int>> rows;  // palette indices, -1 where nothing is drawn
};

// The records of a compound sprite file, decoded; empty when it does not end on a record.
std::vector<Picture> pictures(const File& f) {
  std::vector<Picture> out;
  size_t at = 0;
  while (at + 4 <= f.size()) {
    // The length is big-endian and covers the row data alone: bytes 1 and 4 mean 260, counted from
    // after the four header bytes.
    const size_t len = static_cast<size_t>(f[at] << 8 | f[at + 1]);
    // The height byte comes before the width byte in the record, the reverse of the order in
    // Picture.
    Picture p{f[at + 3], f[at + 2], {}};
    size_t i = at + 4;
    const size_t end = i + len;
    for (int r = 0; r < p.height - 1 && i < end; ++r) {  // the last row is never drawn
      std::vector<int> row(static_cast<size_t>(p.width), -1);
      size_t x = 0;
      // A row is a chain of runs, each a skip, a count and that many colours, closed by 255. The
      // bytes 2, 3, 7, 8, 9, 255 leave x 0 and 1 undrawn and put 7, 8, 9 at x 2 to 4.
      while (i < end && f[i] != 0xFF) {
        x += f[i];
        const int n = f[i + 1];
        for (int k = 0; k < n && i + 2 + static_cast<size_t>(k) < end; ++k, ++x) {
          // Pixels past the stated width are dropped, but x still advances, so later runs keep
          // their place.
          if (x < row.size()) row[x] = f[i + 2 + static_cast<size_t>(k)];
        }
        i += 2 + static_cast<size_t>(n);
      }
      ++i;
      p.rows.push_back(row);
    }
    out.push_back(p);
    // The next record is found from the length and not from where decoding stopped, because the
    // undrawn last row may leave bytes unread.
    at = end;
  }
  return at == f.size() ? out : std::vector<Picture>{};
}

TEST(StageOneData, EverySpriteFileHoldsTheRecordsItsLoaderReads) {
  const std::pair<const char*, size_t> files[] = {{"enemy1.qva", 37}, {"boss1.qva", 12}, {"star1.qva", 21},
                                                  {"shot.qva", 17},   {"map1.qva", 240}, {"explose.qva", 19},
                                                  {"bgstr.qva", 3},   {"dmlg.qva", 2}};
  for (auto [name, count] : files) EXPECT_EQ(pictures(game_file(name)).size(), count) << name;
  EXPECT_GE(game_file("vorlask.cpt").size(), 768u);
  for (const Picture& p : pictures(game_file("bgstr.qva"))) EXPECT_LE(p.height, 36);
  EXPECT_LE(pictures(game_file("dmlg.qva"))[0].height, 40);
  const std::vector<Picture> stars = pictures(game_file("star1.qva"));
  for (int i = 0; i < 7; ++i) {
    EXPECT_GE(stars[static_cast<size_t>(i)].width, 1);
    EXPECT_LE(stars[static_cast<size_t>(i)].width, 5) << i;
  }
}

TEST(StageOneData, TilesAreOpaqueAndTheirColoursAreWhatTheCollisionsTest) {
  const std::vector<Picture> tiles = pictures(game_file("map1.qva"));
  ASSERT_EQ(tiles.size(), 240u);
  for (size_t t = 0; t < tiles.size(); ++t) {
    ASSERT_EQ(tiles[t].width, 16) << t;
    // Since the last row is dropped, 16 usable rows need a height byte of at least 17.
    ASSERT_GE(tiles[t].rows.size(), 16u) << t;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) EXPECT_NE(tiles[t].rows[static_cast<size_t>(y)][static_cast<size_t>(x)], -1) << t;
    }
  }
  // Tile 0 is plain 112, one above the hedge colours' upper end of 111, so empty background stays
  // distinct from terrain.
  for (const auto& row : tiles[0].rows) {
    for (int c : row) EXPECT_EQ(c, 112);
  }
  // The floor's ground under its grass edge: colours 80..87, a wall for the ship.
  for (int t = 25; t < 41; ++t) {
    for (int y = 3; y < 16; ++y) {
      for (int c : tiles[static_cast<size_t>(t)].rows[static_cast<size_t>(y)]) {
        EXPECT_GE(c, 80);
        EXPECT_LE(c, 87);
      }
    }
  }
  // The hedges: terrain that stops enemy shots, never a wall.
  for (int t = 57; t < 73; ++t) {
    for (const auto& row : tiles[static_cast<size_t>(t)].rows) {
      for (int c : row) EXPECT_TRUE(c == 112 || (c >= 96 && c <= 111)) << t;
    }
  }
}

// A map layer without its two-byte big-endian length. The file must hold at least those two bytes,
// as they are skipped before the length is compared. The check is an EXPECT because gtest's fatal
// assertions cannot be used in a constructor.
struct Layer {
  File data;
  explicit Layer(const File& file) : data(file.begin() + 2, file.end()) {
    EXPECT_EQ(file.size() - 2, static_cast<size_t>(file[0] << 8 | file[1]));
  }
};

TEST(StageOneData, TheScriptBringsEveryKindWithAMoverThenTheBossAlone) {
  for (const char* name : {"stage1-3.map", "stage1m3.map"}) {
    const Layer script(game_file(name));
    // The digit before ".map" is swapped to find the matching background, so stage1-3.map is
    // paired with stage1-2.map.
    const Layer back(game_file(std::string(name).replace(std::string(name).size() - 5, 1, "2")));
    ASSERT_EQ(script.data.size() % 24, 0u) << name;
    ASSERT_EQ(back.data.size() % 9, 0u) << name;
    // A script column is eight entries of three bytes, and a background column is nine tiles of
    // one byte.
    const size_t columns = script.data.size() / 24, back_columns = back.data.size() / 9;
    std::set<int> kinds;
    int markers = 0;
    size_t boss_column = 0, last_before_boss = 0;
    for (size_t i = 0; i + 3 <= script.data.size(); i += 3) {
      const int entry = script.data[i], kind = script.data[i + 2];
      // Markers are counted before the entry test below, so they count whatever their first byte
      // holds.
      if (kind == 30) ++markers;
      // Only first bytes 1 to 4 bring an enemy in; other entries must not reach the kind and
      // column checks.
      if (entry == 0 || entry >= 5) continue;
      const size_t column = i / 24;
      EXPECT_GE(column, 8u) << name << ": nothing in the first 3 s";
      kinds.insert(kind);
      if (kind == 20)
        boss_column = column;
      else
        last_before_boss = std::max(last_before_boss, column);
      if (kind == 10) {  // a ceiling turret hangs from the ceiling it enters with
        // The background runs 21 columns ahead of the script, so a turret in script column 8 is
        // checked against background column 29, at the ninth tile of that column.
        const size_t b = column + 21;
        ASSERT_LT(b, back_columns);
        EXPECT_GE(back.data[9 * b + 8], 41) << name << " column " << column;
        EXPECT_LT(back.data[9 * b + 8], 57) << name << " column " << column;
      }
    }
    for (int k : {0, 1, 2, 3, 9, 10, 11, 12, 14, 15, 16, 17, 18, 23, 24, 25})
      EXPECT_TRUE(kinds.count(k)) << name << " kind " << k;
    for (int k : {13, 19, 22}) EXPECT_FALSE(kinds.count(k)) << name << " kind " << k;
    EXPECT_GT(markers, 2) << name;
    EXPECT_EQ(boss_column, columns - 1) << name;
    EXPECT_GE(boss_column - last_before_boss, 30u) << name << ": the quiet stretch";
    // The same lead of 21 applies here: the background's last column must be due before the script
    // reaches the boss.
    EXPECT_LT(back_columns - 21, boss_column) << name << ": the arena stands before the boss comes";
  }
  EXPECT_EQ(game_file("stage1-4.map"), game_file("stage1-3.map"));
}

TEST(StageOneData, TheTitlesDemoIsAboutFortyFiveSecondsOfWholeFrames) {
  const File demo = game_file("mdemo2.dmo");
  ASSERT_EQ(demo.size() % 16, 0u);
  const size_t frames = demo.size() / 16;
  // The frame rate is taken as 146 / 7, nearly 21 a second: 940 frames give 6580 / 146 = 45 in
  // integers. With both bounds exclusive, whole results from 41 to 49 pass.
  EXPECT_GT(frames * 7 / 146, 40u);
  EXPECT_LT(frames * 7 / 146, 50u);
  int alt = 0, up = 0, down = 0, pgup = 0, pgdn = 0, ctrl = 0;
  for (size_t k = 0; k < frames; ++k) {
    // Bytes 0 to 7 are held keys and 8 to 15 the latches of the same keys in the same order, so
    // f[5] is Ctrl held and f[14] is PgUp latched.
    const uint8_t* f = &demo[16 * k];
    for (int i = 0; i < 16; ++i) ASSERT_LE(f[i], 1);
    alt += f[4];
    up += f[0];
    down += f[1];
    ctrl += f[5];
    pgup += f[14];
    pgdn += f[15];
  }
  EXPECT_GT(alt, static_cast<int>(frames) / 2);
  EXPECT_GT(up, 0);
  EXPECT_GT(down, 0);
  EXPECT_GT(ctrl, 0);
  // A latch count of one means a single frame of the whole demo carries that key press.
  EXPECT_EQ(pgup, 1);
  EXPECT_EQ(pgdn, 1);
}

}  // namespace
