// Stage 4's script reader, its star field and its restart search.
#include <vector>

#include "engine/stage.h"
#include "engine/state_file.h"
#include "engine/state_record.h"
#include "stage5/layers.h"
#include "stage5/script.h"
#include "stage5/scroll.h"
#include "stage5/world.h"

namespace {

// Script and star steps depend on ScrollSpeed, so tests that call reset() and then step a layer
// set the speed again afterwards.
class StageFourScript : public test::World {
 protected:
  void SetUp() override {
    World::SetUp();
    ScrollSpeed = 8;
  }
};

// Any state but 0 counts, so an enemy that is dying but still holds its slot is included.
int live_enemies() {
  int n = 0;
  for (const EnemyDefine& e : Enemy) n += e.state != 0;
  return n;
}

std::vector<uint8_t> repeat(std::vector<uint8_t> rec, int n) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < n; ++i) bytes.insert(bytes.end(), rec.begin(), rec.end());
  return bytes;
}

TEST_F(StageFourScript, FourRecordsEveryTwoFramesAtSpeedEightAndEveryEightOnceStopped) {
  struct Case {
    int16_t speed;
    int frames_per_step;
  };
  // At speed 8 a step of four records comes every second call, so frames 1 to 6 must show 0, 4, 4,
  // 8, 8 and 12 enemies. At speed 0 the step still comes, but every eighth call. Twelve records
  // are exactly three steps.
  for (Case c : {Case{8, 2}, Case{0, 8}}) {
    reset();
    ScrollSpeed = c.speed;
    set_enemy_layer(repeat({2, 60, 2}, 12));
    for (int f = 1; f <= 3 * c.frames_per_step; ++f) {
      SelectEnemy();
      EXPECT_EQ(live_enemies(), 4 * (f / c.frames_per_step)) << c.speed << " frame " << f;
    }
  }
}

// The frame the script is found ended moves no enemy; the shots fly on.
TEST_F(StageFourScript, TheFrameTheScriptEndsNoEnemyMovesButTheShotsDo) {
  set_enemy_layer({0, 0, 30});
  // The position starts just past the single three-byte record, so the first Stage2 call finds the
  // end. The other two layers are already stopped and take no part.
  enemy_scrollx = 3;
  back_scrollstop = scrollstop = 1;
  EnemyDefine& dart = Enemy[0];
  dart.state = 1;
  dart.kind = 2;
  dart.x = 300;
  dart.width = 20;
  dart.height = 10;
  EnemyShotDefine& shot = EnemyShot[0];
  shot.state = 1;
  shot.kind = 9;
  shot.x = 200;
  // The first call leaves the dart at 300 because it is the one that finds the end. The second
  // moves it by its usual 18 pixels to 282. The shot moves 8 in both.
  for (int16_t want_dart : {300, 282}) {
    const int16_t shot_was = shot.x;
    Stage2();
    EXPECT_EQ(dart.x, want_dart);
    EXPECT_EQ(shot.x, shot_was - 8);
  }
  EXPECT_EQ(enemy_scrollstop, 1);
}

TEST_F(StageFourScript, MarkersOtherSidesAndKindsWithoutARowArePassedOver) {
  // A record is three bytes, with the side first and the kind third. The first step passes over
  // four records and reaches byte 12 with nothing placed. The next step has two left: kind 25 is
  // passed over too, and the dart after it takes slot 0.
  set_enemy_layer({0, 0, 30, 1, 50, 30, 5, 60, 2, 2, 60, 21, 2, 60, 25, 2, 60, 2});
  SelectEnemy();
  SelectEnemy();
  EXPECT_EQ(live_enemies(), 0);
  EXPECT_EQ(enemy_scrollx, 12);
  SelectEnemy();
  SelectEnemy();
  EXPECT_EQ(live_enemies(), 1);
  EXPECT_EQ(Enemy[0].kind, 2);
  EXPECT_EQ(SelectEnemy(), 1);  // the end
  EXPECT_EQ(enemy_scrollstop, 1);
}

TEST_F(StageFourScript, TheBossEntersFromAboveWithThreeTimesItsHeightAndItsMusic) {
  SpriteTable.height[12 * 13] = 40;
  SpriteTable.width[12 * 13] = 70;
  struct Case {
    uint8_t side;
    int16_t x;
  };
  for (Case c : {Case{1, 262}, Case{2, 420}, Case{4, -100}}) {
    reset();
    ScrollSpeed = 8;
    // The sizes are written again because reset() has just run. The boss is kind 20 but takes its
    // size from sprite row 13, so that is the row to fill.
    SpriteTable.height[12 * 13] = 40;
    SpriteTable.width[12 * 13] = 70;
    set_enemy_layer({c.side, 230, 20});
    SelectEnemy();
    SelectEnemy();
    const EnemyDefine& b = Enemy[0];
    ASSERT_EQ(b.kind, 20) << int(c.side);
    EXPECT_EQ(b.x, c.x);
    // Three times 40 gives a height of 120, and y is the centre, so -60 puts the bottom edge at
    // row 0, just out of sight. `fy` must agree with `y`, and the width is not multiplied.
    EXPECT_EQ(b.height, 120);
    EXPECT_EQ(b.y, -60);
    EXPECT_EQ(b.fy, -60.0f);
    EXPECT_EQ(b.width, 70);
    EXPECT_EQ(BossEnergy, 280);
    EXPECT_EQ(test::boss_music_starts, 1);
  }
}

TEST_F(StageFourScript, BigShipsAreThreeSlicesWide) {
  set_enemy_layer({2, 60, 0});
  SelectEnemy();
  SelectEnemy();
  EXPECT_EQ(Enemy[0].x, 420);
  // The record's kind 0 gets three slices of 20 pixels side by side, while the boss is tripled in
  // height instead.
  EXPECT_EQ(Enemy[0].width, 60);
}

TEST_F(StageFourScript, AFullPoolMakesTheRecordWait) {
  for (EnemyDefine& e : Enemy) {
    e.state = 1;
    e.kind = 3;
  }
  set_enemy_layer({2, 60, 2});
  SelectEnemy();
  SelectEnemy();
  // A record that finds no free slot is not used up: the position stays at 0 and the same record
  // is tried at the next step. Once slot 7 is free it is placed there and the position moves on by
  // 3.
  EXPECT_EQ(enemy_scrollx, 0);
  Enemy[7].state = 0;
  SelectEnemy();
  SelectEnemy();
  EXPECT_EQ(enemy_scrollx, 3);
  EXPECT_EQ(Enemy[7].kind, 2);
}

class StageFourStars : public StageFourScript {};

// Both ends are included, so a full band gives last - first + 1.
int stars_in(int first, int last) {
  int n = 0;
  for (int i = first; i <= last; ++i) n += Star[i].state != 0;
  return n;
}

TEST_F(StageFourStars, EachBandFillsOnlyItsOwnSlots) {
  struct Case {
    uint8_t band;
    int first, last;
  };
  for (Case c : {Case{0, 0, 19}, Case{1, 20, 34}, Case{2, 35, 44}, Case{3, 45, 49}}) {
    reset();
    ScrollSpeed = 8;
    set_star_layer(repeat({40, 1, 0, c.band}, 30));
    // These 24 calls take in all 30 four-byte records, 120 bytes. Band 0 keeps 20 stars and drops
    // 10; band 3 keeps 5 and drops 25. The second count, over all 50 slots, shows that no star
    // spilled into another band.
    for (int i = 0; i < 4 * 6; ++i) StarScroll();
    EXPECT_EQ(stars_in(c.first, c.last), c.last - c.first + 1) << int(c.band);
    EXPECT_EQ(stars_in(0, 49), c.last - c.first + 1) << int(c.band);
    EXPECT_EQ(scrollx, 120) << "records of a full band are dropped";
  }
}

TEST_F(StageFourStars, ABandByteAbove3JamsTheLayer) {
  // The second record's band byte is 4. The position stays at 4, the start of that record, however
  // often the layer is stepped, so the valid third record is not reached.
  set_star_layer({40, 1, 1, 0, 50, 1, 1, 4, 60, 1, 1, 0});
  for (int i = 0; i < 40; ++i) StarScroll();
  EXPECT_EQ(stars_in(0, 49), 1);
  EXPECT_EQ(scrollx, 4);
}

TEST_F(StageFourStars, TheLayerRepeatsAndNamesOfNoSpriteMakeNoStar) {
  StarTable.sprite[5] = nullptr;
  // Just the first of the four records makes a star. All 16 bytes are still passed, so a name
  // without a sprite does not hold the layer up as a bad band byte does.
  set_star_layer({40, 1, 1, 0, 255, 0, 0, 0, 50, 5, 1, 0, 60, 30, 1, 0});
  for (int i = 0; i < 4; ++i) StarScroll();
  EXPECT_EQ(stars_in(0, 49), 1);
  EXPECT_EQ(scrollx, 16);
  for (int i = 0; i < 4; ++i) StarScroll();
  EXPECT_EQ(stars_in(0, 49), 2) << "read again from the first record";
}

TEST_F(StageFourStars, TheSetUpsEightyStepsLeaveTheFirstSlowStar77PixelsInAtTheFirstFrame) {
  set_star_layer({40, 1, 1, 0});
  // At speed 8 this is 80 calls. The star appears on the fourth call with its left edge at 320,
  // then moves one pixel on each later call; calls 5 to 81, counting the one below, make 77.
  for (int i = 0; i < 16 / ScrollSpeed * 40; ++i) StarScroll();
  StarScroll();  // the first frame's
  EXPECT_EQ(Star[0].x, StarTable.width[1] / 2 + 320 - 77);
}

TEST_F(StageFourStars, AStoppedScrollStopsTheStarsForGood) {
  set_star_layer({40, 1, 1, 0});
  for (int i = 0; i < 4; ++i) StarScroll();
  ScrollSpeed = 0;
  const int16_t x = Star[0].x;
  StarScroll();
  EXPECT_EQ(scrollstop, 1);
  EXPECT_EQ(Star[0].x, x);
}

TEST(StageFourRestart, StepsOfFourRecordsBackToTheLastMarker) {
  struct Case {
    int32_t saved;
    bool marker_at_12;
    int32_t enemy, back, star;
  };
  // From 36 the search goes back 12 bytes at a time, to 24 and then 12, where byte 14 is the third
  // byte of that record and holds the marker value 30. Without a marker all three positions end at
  // 0, also from 30, which is no multiple of 12. Starting on the marker takes no step, so 777 and
  // 888 stay as they were.
  for (Case c : {Case{36, true, 12, 9, 40}, Case{36, false, 0, 0, 0}, Case{30, false, 0, 0, 0},
                 Case{12, true, 12, 777, 888}}) {
    std::vector<uint8_t> map(60, 0);
    if (c.marker_at_12) map[14] = 30;
    int32_t enemy = c.saved, back = 777, star = 888;
    RestartSearch(map.data(), static_cast<int32_t>(map.size()), enemy, back, star);
    EXPECT_EQ(enemy, c.enemy) << c.saved;
    EXPECT_EQ(back, c.back) << c.saved;
    EXPECT_EQ(star, c.star) << c.saved;
  }
}

// A continued start through the state file: the search's steps, and saved
// positions that it leaves below 0 (it stops at once) read as the layers' start.
TEST_F(StageFourScript, AContinuedStartResumesAtTheMarkerAndNeverBelowTheStart) {
  struct Case {
    int32_t star, back, enemy;
    int32_t want_star, want_back, want_enemy;
  };
  for (Case c : {Case{777, 555, 36, 40, 9, 12}, Case{-20, -189, -12, 0, 0, 0}}) {
    reset();
    std::vector<uint8_t> map(60, 0);
    map[14] = 30;
    set_enemy_layer(map);
    SavedState s;
    s.star = c.star;
    s.back = c.back;
    s.enemy = c.enemy;
    PlayerDefine fresh;
    auto words = ShipWords(fresh);
    // ShipWords gives pointers into `fresh`, so the saved ship words are those of a new ship and
    // `fresh` must outlive the loop.
    for (int i = 0; i < kShipWords; ++i) s.ship[i] = *words[i];
    const auto bytes = EncodeState(s);
    ApplySavedState(bytes.data(), bytes.size(), 1);
    EXPECT_EQ(enemy_scrollx, c.want_enemy) << c.enemy;
    EXPECT_EQ(back_scrollx, c.want_back) << c.enemy;
    EXPECT_EQ(scrollx, c.want_star) << c.enemy;
  }
}

}  // namespace
