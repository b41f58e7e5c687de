// The object pass and the stage set-up, run by the test program object_pass.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/run.h"

namespace {

std::string run(const test::GameFolder& folder, const std::vector<std::string>& words) {
  std::vector<std::string> args{"--virtual", "--headless", "object_pass"};
  args.insert(args.end(), words.begin(), words.end());
  const test::RunResult r = folder.pcrun(args);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return r.out;
}

// "colour pixels" lines, by colour, of the scene the program lays out: stacked
// layers at 160,80 and 160,100 (160..166, each later one narrower: 8 pixels
// each while the order holds), objects that must not draw (170..176), and one
// spot each for the edge cases.
TEST(ObjectPass, PaintsEachLayerOverTheOneBeforeAndOnlyWhatItsFiltersPick) {
  test::GameFolder folder;
  const std::pair<int, int> shown[] = {
      {160, 8}, {161, 8}, {162, 8}, {163, 8}, {164, 8}, {165, 8}, {166, 40},  // layers, bottom to top
      {177, 8}, {178, 8},   // a shot at x 319; an impact of kind 2
      {180, 4}, {181, 4},   // a spark over an enemy, none over a free slot (182)
      {185, 8}, {186, 8},   // a fixed star around a dying enemy, only on sky
      {187, 8}, {188, 8},   // a star around an item, only on sky
      {189, 8},             // a star around a back tile (192), only on sky
      {190, 8},             // kind 13 redrawn without its flash
      {192, 8},             // the back tile
      {240, 8},             // the flash of another kind (191), kept
  };
  std::string want;
  for (auto [colour, pixels] : shown) want += std::to_string(colour) + " " + std::to_string(pixels) + "\n";
  EXPECT_EQ(run(folder, {"pass"}), want);
}

TEST(ObjectPass, DrawsTheFortyFixedStarsWhereTheyBelong) {
  const int sprite[40] = {4, 2, 1, 0, 2, 1, 0, 2, 1, 1, 0, 0, 1, 0, 2, 2, 0, 0, 0, 1,
                          1, 1, 2, 2, 3, 3, 3, 3, 2, 0, 3, 1, 1, 2, 3, 0, 1, 2, 3, 0};
  const int x[40] = {120, 30,  280, 200, 180, 40,  300, 250, 143, 100, 214, 150, 142, 232, 52,  264, 50, 90, 270, 150,
                     137, 60,  120, 290, 27,  144, 170, 118, 210, 250, 302, 99,  60,  170, 180, 140, 88, 49, 122, 311};
  const int y[40] = {50, 10, 100, 50, 110, 100, 120, 60, 59, 43, 73, 94, 121, 23, 52, 101, 89, 20, 64, 100,
                     37, 88, 110, 88, 56, 100, 77,  33, 90, 32, 103, 10, 102, 57, 30, 60, 10, 50, 2, 67};
  std::set<std::tuple<int, int, int>> stars;  // y, x, colour: the order printed
  for (int i = 0; i < 40; ++i) stars.insert({y[i], x[i], 220 + sprite[i]});
  std::string want;
  for (auto [row, col, colour] : stars) {
    want += std::to_string(colour) + " " + std::to_string(col) + " " + std::to_string(row) + "\n";
  }
  test::GameFolder folder;
  EXPECT_EQ(run(folder, {"fixed"}), want);
}

struct ShipsCase {
  const char* energy;             // the ship's; its old energy is 130
  const char* second_old_energy;  // the second ship's energy is 20
  const char* flash;              // the ship's flash counter
  const char* shown;
};

// The ship (200, 8 wide) under the second ship (201, 12 wide) under the
// silhouettes, under an exploding enemy shot (203, 4 wide); the muzzle flash
// (204) on a spot of its own.
const ShipsCase kShips[] = {
    {"130", "20", "0", "201 16\n203 8\n204 4\n"},
    {"120", "20", "0", "16 8\n201 8\n203 8\n204 4\n"},
    {"130", "0", "2", "16 8\n25 8\n203 8\n204 4\n"},
    {"130", "0", "3", "16 8\n26 8\n203 8\n204 4\n"},
    {"130", "20", "4", "25 8\n201 8\n203 8\n204 4\n"},
};

TEST(ObjectPass, DrawsTheShipsThenTheirFlashesThenExplodingShots) {
  test::GameFolder folder;
  for (const ShipsCase& c : kShips) {
    SCOPED_TRACE(std::string("energy ") + c.energy + " second's old " + c.second_old_energy + " flash " + c.flash);
    EXPECT_EQ(run(folder, {"ships", c.energy, c.second_old_energy, c.flash}), c.shown);
  }
}

TEST(ObjectPass, AnEnemyHitSinceItsLastDrawFlashesOnce) {
  test::GameFolder folder;
  EXPECT_EQ(run(folder, {"flash"}), "frame 0\n240 8\nframe 1\n160 8\n");
}

TEST(ObjectPass, TilesEveryFrameFromMinusOneAndEverySecondFrameFromZero) {
  test::GameFolder folder;
  EXPECT_EQ(run(folder, {"tiles"}),
            "rbcount -1 frame 0 drawn 1 inactive drawn 0 now -1\n"
            "rbcount -1 frame 1 drawn 1 inactive drawn 0 now -1\n"
            "rbcount -1 frame 2 drawn 1 inactive drawn 0 now -1\n"
            "rbcount -1 frame 3 drawn 1 inactive drawn 0 now -1\n"
            "rbcount 0 frame 0 drawn 0 inactive drawn 0 now 1\n"
            "rbcount 0 frame 1 drawn 1 inactive drawn 0 now 0\n"
            "rbcount 0 frame 2 drawn 0 inactive drawn 0 now 1\n"
            "rbcount 0 frame 3 drawn 1 inactive drawn 0 now 0\n");
}

std::string layer(const std::string& data) {
  return std::string{static_cast<char>(data.size() >> 8), static_cast<char>(data.size() & 0xFF)} + data;
}

// Empty sprite records whose width is their record number, 1 upward.
std::string numbered_records(int count) {
  std::string f;
  for (int n = 1; n <= count; ++n) f += std::string{0, 0, 1, static_cast<char>(n)};
  return f;
}

// "name entry record" lines for runs of records into consecutive entries
// from record first on (entry -1: read and dropped).
std::string entries(const char* name, const std::vector<std::pair<int, int>>& runs, int first = 1) {
  std::string out;
  int record = first;
  for (auto [entry, count] : runs) {
    for (int i = 0; i < count; ++i, ++record) {
      if (entry >= 0) out += std::string(name) + " " + std::to_string(entry + i) + " " + std::to_string(record) + "\n";
    }
  }
  return out;
}

TEST(StageSetup, FillsTwentyOneColumnsWarmsTheStarsAndFilesEachSpriteRecord) {
  test::GameFolder folder;
  folder.write("explose.qva", numbered_records(14));
  folder.write("stage501.qva", numbered_records(56));
  folder.write("stage502.qva", numbered_records(9));
  std::string back;
  for (int i = 0; i < 22 * 9; ++i) back += static_cast<char>(i);
  folder.write("stage5-2.map", layer(back));
  std::string stars;
  for (int i = 0; i < 250; ++i) stars += std::string{'\xFF', 0, 1, 1};
  folder.write("stage5-1.map", layer(stars));

  std::string want;
  for (int i = 0; i <= 20; ++i) {
    for (int r = 0; r < 9; ++r) {
      want += "tile " + std::to_string(16 * i + 8) + " " + std::to_string(136 - 16 * r) + " " +
              std::to_string(9 * i + r) + "\n";
    }
  }
  // 640 star steps at speed 2: 40 reads of five records.
  want += "back_scrollx 189 speed 2 scrollx 800 scrollx2 0 stars 0\n";
  want += entries("explosion", {{0, 11}, {13, 3}});
  // Sorted by entry, as printed: records 27-29 go to 120, 122, 121.
  want += entries("sprite", {{0, 3}, {12, 3}, {24, 1}, {36, 3}, {48, 1}, {60, 8}, {72, 1}, {84, 4}, {96, 1}, {108, 1}});
  want += "sprite 120 27\nsprite 121 29\nsprite 122 28\n";
  want += entries("sprite", {{132, 6}, {156, 11}, {-1, 1}, {168, 3}, {180, 3}, {192, 1}, {-1, 1}, {193, 1}}, 30);
  want += entries("star", {{0, 5}, {-1, 2}, {5, 2}});
  EXPECT_EQ(run(folder, {"setup"}), want);
}

}  // namespace
