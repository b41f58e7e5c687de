// Stage 2's script, star layer, stage routine, restart search and state file.
#include <vector>

#include "engine/state_file.h"
#include "engine/state_record.h"
#include "stage2/script.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"
#include "stage5/world.h"

namespace {

using Script = test::World;

// Joins the short lists into the flat bytes of the enemy layer. A record is three bytes: the side
// it enters from, the place along that side, and the kind.
std::vector<uint8_t> records(std::initializer_list<std::vector<uint8_t>> recs) {
  std::vector<uint8_t> out;
  for (const auto& r : recs) out.insert(out.end(), r.begin(), r.end());
  return out;
}

// One read of the script: the frames until its counter reads.
void one_read() {
  // At the speed these tests start with, the fourth call is the one that reads. The count starts
  // from zero, so a test that sets enemy_scrollx2 itself calls SelectEnemy directly instead.
  for (int f = 0; f < 4; ++f) SelectEnemy();
}

int living() {
  int n = 0;
  for (const EnemyDefine& e : Enemy) n += e.state != 0;
  return n;
}

TEST_F(Script, FourRecordsARead_SkippedOnesCount) {
  // The first four records each fail for a reason of their own: two carry the marker kind 30, one
  // has side 7, one has kind 26. They still use up the read, 4 * 3 = 12 bytes, so the two good
  // ones wait for the next.
  set_enemy_layer(records({{0, 0, 30}, {2, 50, 30}, {7, 50, 1}, {2, 40, 26}, {2, 60, 1}, {2, 70, 1}}));
  one_read();
  EXPECT_EQ(living(), 0) << "markers, bad sides and kinds past 25 place nothing";
  EXPECT_EQ(enemy_scrollx, 12);
  one_read();
  EXPECT_EQ(living(), 2);
}

TEST_F(Script, ARecordFindingNoSlotWaitsAndBlocksThoseBehind) {
  for (EnemyDefine& e : Enemy) e.state = 1;
  set_enemy_layer(records({{2, 50, 1}, {2, 60, 1}}));
  one_read();
  EXPECT_EQ(enemy_scrollx, 0);
  Enemy[7].state = 0;
  one_read();
  EXPECT_EQ(Enemy[7].kind, 1);
  EXPECT_EQ(Enemy[7].y, 50);
  // Only the first record's 3 bytes are passed. It took the one free slot, so the second finds all
  // of them in use again.
  EXPECT_EQ(enemy_scrollx, 3) << "the second still waits";
}

TEST_F(Script, PlacementBySideWithTheNewSpritesSize) {
  const int row1 = Tables::kRowLength;
  // Sizes other than the usual 20 by 10 show that placement uses the new sprite's row. Half of 40
  // by 22 is 20 and 11, which puts each enemy just outside its edge: 0 - 11 at the top, 320 + 20
  // at the right, 144 + 11 at the bottom and 0 - 20 at the left.
  SpriteTable.width[row1] = 40;
  SpriteTable.height[row1] = 22;
  set_enemy_layer(records({{1, 50, 1}, {2, 60, 1}, {3, 70, 1}, {4, 80, 1}}));
  one_read();
  const int16_t xs[4] = {50, 340, 70, -20}, ys[4] = {-11, 60, 155, 80};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Enemy[i].x, xs[i]) << i;
    EXPECT_EQ(Enemy[i].y, ys[i]) << i;
    EXPECT_EQ(Enemy[i].ownslot, i);
  }
}

TEST_F(Script, AFortressStandsAt400WithItsPartsAroundItsEntryPoint) {
  set_enemy_layer(records({{2, 100, 14}}));
  one_read();
  const EnemyDefine& f = Enemy[0];
  EXPECT_EQ(f.kind, 14);
  EXPECT_EQ(f.x, 400);
  // The entry point is where a 20 wide sprite would normally come in, 330. The parts are set out
  // from there, at 332, 364 and 300, and not from the 400 where the fortress itself stands.
  const int16_t entry = static_cast<int16_t>(20 / 2 + 320);
  EXPECT_EQ(Enemy[f.w1].kind, 15);
  EXPECT_EQ(Enemy[f.w1].x, entry + 2);
  EXPECT_EQ(Enemy[f.w2].x, entry + 34);
  EXPECT_EQ(Enemy[f.w3].x, entry - 30);
}

TEST_F(Script, TheCoreStartsTheBossMusicButNotAtTheSetUp) {
  // The three empty records fill up the first read of four, so PlaceFirstEnemies takes the first
  // core and the next ordinary read takes the second.
  set_enemy_layer(records({{2, 72, 20}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 72, 20}}));
  PlaceFirstEnemies();
  EXPECT_EQ(test::boss_music_starts, 0);
  EXPECT_EQ(Enemy[0].kind, 20);
  one_read();
  EXPECT_EQ(test::boss_music_starts, 1);
}

TEST_F(Script, ReadsOnlyWithinTheMapAndStopsAtItsEnd) {
  set_enemy_layer({2, 50, 1, 2, 60});  // a record cut short
  one_read();
  EXPECT_EQ(living(), 1);
  EXPECT_EQ(SelectEnemy(), 1);
  EXPECT_EQ(enemy_scrollstop, 1);
}

TEST_F(Script, TheFrameTheScriptEndsMovesNoEnemy) {
  set_enemy_layer({});
  // With the other two layers marked as stopped, only the end of the enemy script decides what
  // Stage2 does in its first frame.
  back_scrollstop = scrollstop = 1;
  Enemy[0].state = 1;
  Enemy[0].kind = 9;
  Enemy[0].x = 100;
  Stage2();
  EXPECT_EQ(Enemy[0].x, 100);
  Stage2();
  EXPECT_EQ(Enemy[0].x, 98);
}

// A counter already past the target of a new, faster speed still reads.
TEST_F(Script, CountersPastTheirTargetStepAfterASpeedChange) {
  set_enemy_layer(records({{2, 50, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 60, 1}}));
  std::vector<uint8_t> back(9 * 40, 0);
  set_back_layer(back);
  // Both counters are set beyond what speed 4 waits for. A test for the exact target would miss it
  // and not read again, so the comparison has to accept larger counts.
  enemy_scrollx2 = 3;
  back_scrollx2 = 7;
  ScrollSpeed = 4;
  SelectEnemy();
  EXPECT_EQ(enemy_scrollx, 12);
  BackScroll();
  EXPECT_EQ(back_scrollx, 9);
}

TEST_F(Script, StarsOfABandTakeOnlyItsSlots) {
  std::vector<uint8_t> stars;
  for (int i = 0; i < 16; ++i) stars.insert(stars.end(), {50, 1, 2, 2});
  set_star_layer(stars);
  // Occupies slots 20 to 34, which leaves the band no room. Unlike an enemy record, a star record
  // does not wait for a slot: the position still moves on by 5 * 4 = 20 bytes.
  for (int i = 0; i < 15; ++i) Star[20 + i].state = 1;
  for (int f = 0; f < 8; ++f) StarScroll();
  EXPECT_EQ(scrollx, 20) << "five records read and dropped";
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Star[i].state, 0);
}

TEST_F(Script, AStarRecordOfAnEntryOutsideTheTableOrEmptyMakesNoStar) {
  StarTable.sprite[5] = nullptr;
  set_star_layer({50, 5, 1, 1, 50, 200, 1, 1, 50, 2, 1, 1});
  for (int f = 0; f < 8; ++f) StarScroll();
  EXPECT_EQ(scrollx, 12);
  int lit = 0;
  for (const BackDefine& s : Star) lit += s.state;
  EXPECT_EQ(lit, 1);
}

TEST_F(Script, ABandByteOfZeroJamsTheStarLayer) {
  set_star_layer({50, 1, 1, 0, 50, 1, 1, 1});
  // 32 frames are time for four reads, and none gets past the first record, so the good one behind
  // it is not reached either.
  for (int f = 0; f < 32; ++f) StarScroll();
  EXPECT_EQ(scrollx, 0);
}

TEST_F(Script, TheStarLayerStopsForGoodAtItsEndOrAStandingScroll) {
  set_star_layer({50, 1, 1, 1});
  for (int f = 0; f < 8; ++f) StarScroll();
  const int16_t x = Star[0].x;
  StarScroll();
  EXPECT_EQ(scrollstop, 1);
  EXPECT_EQ(Star[0].x, x) << "frozen, never wrapped";
  reset();
  set_star_layer({50, 1, 1, 1});
  ScrollSpeed = 0;
  StarScroll();
  EXPECT_EQ(scrollstop, 1);
}

// Stage 2's stars move by their speed bytes.
TEST_F(Script, StarsMoveByTheirSpeed) {
  std::vector<uint8_t> stars = {50, 1, 3, 1};
  // Filler that keeps the layer from ending: one read takes five of the six records, and a layer
  // at its end would freeze the star before its speed could be measured.
  for (int i = 0; i < 5; ++i) stars.insert(stars.end(), {255, 0, 0, 1});
  set_star_layer(stars);
  for (int f = 0; f < 8; ++f) StarScroll();
  const int16_t x = Star[0].x;
  StarScroll();
  EXPECT_EQ(Star[0].x, x - 3);
}

struct Restart {
  int32_t enemy, marker_at;
  int32_t enemy_after, back_after;
};

TEST_F(Script, TheRestartSearchKeepsTheBackLayerInWholeColumns) {
  // 24 bytes of enemy script, two reads of four records, go with one back column of 9 bytes and 20
  // bytes of stars. A marker at 1200 therefore gives 50 * 9 = 450 and 50 * 20 = 1000. Without a
  // marker all three positions return to 0.
  const Restart cases[] = {
      {2400, 1200, 1200, (1200 / 24) * 9},
      {2412, 1200, 1200, (1200 / 24) * 9},
      {300, -1, 0, 0},
      {24, -1, 0, 0},
  };
  for (const Restart& c : cases) {
    std::vector<uint8_t> map(3000, 0);
    if (c.marker_at >= 0) map[static_cast<size_t>(c.marker_at) + 2] = 30;
    int32_t enemy = c.enemy, back = 999, star = 999;
    RestartSearch(map.data(), 3000, enemy, back, star);
    EXPECT_EQ(enemy, c.enemy_after) << c.enemy;
    EXPECT_EQ(back, c.back_after) << c.enemy;
    EXPECT_EQ(star, (c.enemy_after / 24) * 20) << c.enemy;
  }
}

TEST_F(Script, TheStateFileHoldsTheStarPositionLess800) {
  scrollx = 300;
  back_scrollx = 900;
  enemy_scrollx = 2400;
  uint8_t bytes[60];
  CollectSavedState(bytes);
  const SavedState s = DecodeState(bytes);
  EXPECT_EQ(s.star, -500);
  // 189 is 21 columns of 9 bytes, so the saved position keeps its place within a column. The enemy
  // position goes back by 12, one read.
  EXPECT_EQ(s.back, 900 - 189);
  EXPECT_EQ(s.enemy, 2388);
}

}  // namespace
