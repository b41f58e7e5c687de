// Stage 1's restart search and its continued start.
#include <vector>

#include "engine/state_file.h"
#include "engine/state_record.h"
#include "stage1_world.h"
#include "support/run.h"

namespace {

using Restart = test::Stage1;

// A script record is 3 bytes and a column holds 8 of them, or 24 bytes. The marker is kind 30 in
// the third byte of record 5: for column 2 that is byte 48 + 15 + 2 = 65. The rest stays zero, and
// the column must be less than columns.
std::vector<uint8_t> script_with_marker_at(int column, int columns) {
  std::vector<uint8_t> map(static_cast<size_t>(24 * columns), 0);
  map[static_cast<size_t>(24 * column + 3 * 5 + 2)] = 30;
  return map;
}

TEST_F(Restart, TheSearchStepsBackToTheMarkerKeepingTheLayersInWholeColumns) {
  const std::vector<uint8_t> map = script_with_marker_at(2, 10);
  int32_t enemy = 120, back = 90, star = 200;
  RestartSearch(map.data(), static_cast<int32_t>(map.size()), enemy, back, star);
  // The search starts in column 5 (120 / 24) and ends at the start of column 2, not at the
  // marker's own record. The layers land on whole units too: 18 is two 9-byte columns and 40 is
  // ten 4-byte records.
  EXPECT_EQ(enemy, 48);
  EXPECT_EQ(back, 18);
  EXPECT_EQ(star, 40);
}

TEST_F(Restart, APositionPastTheMapOrWithoutAMarkerStaysInsideIt) {
  const std::vector<uint8_t> map(240, 0);
  // The first start lies far past the 240 bytes and the second, 36, in the middle of a column.
  // With no marker to stop at, both must run down to the start of the map.
  int32_t enemy = 100000, back = 5000, star = 9000;
  RestartSearch(map.data(), 240, enemy, back, star);
  EXPECT_LE(enemy, 0);
  int32_t e2 = 36, b2 = 0, s2 = 0;
  RestartSearch(map.data(), 240, e2, b2, s2);
  EXPECT_LE(e2, 0);
}

test::RunResult quit_at_two_seconds(const test::GameFolder& f, const char* word, const std::string& snap) {
  // Esc comes half a second after the picture, so the snapshot still shows the running stage.
  f.write("keys.txt", "2500 tap Esc\n");
  return f.pcrun({"--virtual", "--headless", "--keys", f.file("keys.txt"), "--snap", "2000:" + f.file(snap),
                  "stage1.ovp", "0", "NONE", "NONE", word});
}

// Positions are byte offsets into the three layers and should fall on whole units: 2400 is script
// column 100, 540 is 60 columns of 9 bytes, and 400 is 100 records of 4.
std::string state_file(int32_t star, int32_t back, int32_t enemy, int32_t score) {
  SavedState s;
  s.star = star;
  s.back = back;
  s.enemy = enemy;
  s.score = score;
  s.ship[0] = 100;  // x
  const auto bytes = EncodeState(s);
  return std::string(bytes.begin(), bytes.end());
}

TEST(StageOneContinue, WithoutTheWordAStateFileIsIgnoredAndWithoutAFileTheStageStartsFresh) {
  test::GameFolder f;
  ASSERT_EQ(quit_at_two_seconds(f, "NOTCONT", "fresh.png").exit_code, 0);
  // This has to run before the state file is written below. The run above ended with Esc, which
  // leaves none behind.
  ASSERT_EQ(quit_at_two_seconds(f, "CONTINUE", "nofile.png").exit_code, 0);
  EXPECT_EQ(f.read("nofile.png"), f.read("fresh.png"));
  f.write("vorlask.stt", state_file(400, 540, 2400, 50000));
  ASSERT_EQ(quit_at_two_seconds(f, "NOTCONT", "ignored.png").exit_code, 0);
  EXPECT_EQ(f.read("ignored.png"), f.read("fresh.png"));
  ASSERT_EQ(quit_at_two_seconds(f, "CONTINUE", "resumed.png").exit_code, 0);
  EXPECT_NE(f.read("resumed.png"), f.read("fresh.png"));
}

}  // namespace
