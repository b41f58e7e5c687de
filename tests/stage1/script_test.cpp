// Stage 1's script, scenery layer and stage routine.
#include <vector>

#include "stage1/setup.h"
#include "stage1_world.h"

namespace {

using Script = test::Stage1;

// Joins the records without any header. A script record is entry side, position and kind; a
// scenery record has four bytes, with the height first and the band last.
std::vector<uint8_t> records(std::initializer_list<std::vector<uint8_t>> recs) {
  std::vector<uint8_t> out;
  for (const auto& r : recs) out.insert(out.end(), r.begin(), r.end());
  return out;
}

// Runs the script until it has read everything.
void read_all() {
  // The limit of 200 frames keeps a script that never ends from hanging the test. The checks after
  // it then fail instead.
  for (int f = 0; f < 200 && enemy_scrollstop == 0; ++f) SelectEnemy();
}

TEST_F(Script, EntriesPlaceEnemiesByTheirOwnSize) {
  // Each kind has 16 entries in the sprite tables, so kind 1 starts at index 16.
  SpriteTable.width[16 * 1] = 24;
  SpriteTable.height[16 * 1] = 14;
  set_enemy_layer(records({{1, 50, 1}, {2, 60, 1}, {3, 70, 1}, {4, 80, 1}}));
  read_all();
  struct Where {
    int16_t x, y;
  };
  // Enemies start half their size outside the edge, measured from their centre: top -14 / 2 = -7,
  // right 320 + 12 = 332, bottom 144 + 7 = 151, left -24 / 2 = -12.
  const Where expected[4] = {{50, -7}, {332, 60}, {70, 151}, {-12, 80}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Enemy[i].state, 1);
    EXPECT_EQ(Enemy[i].x, expected[i].x) << i;
    EXPECT_EQ(Enemy[i].y, expected[i].y) << i;
  }
}

TEST_F(Script, MarkersBadEntriesAndKindsWithoutARowAreSkipped) {
  set_enemy_layer(records({{0, 50, 1}, {5, 50, 1}, {2, 50, 30}, {2, 50, 26}, {2, 50, 29}, {2, 50, 200}, {2, 40, 9}}));
  read_all();
  // The one good record is the last, and it must land in slot 0: skipped records use up no slot.
  EXPECT_EQ(Enemy[0].state, 1);
  EXPECT_EQ(Enemy[0].kind, 9);
  EXPECT_EQ(Enemy[1].state, 0);
}

TEST_F(Script, ARecordWaitsForAFreeSlotAndAHalfRecordIsNotRead) {
  for (EnemyDefine& e : Enemy) e.state = 1;
  set_enemy_layer({2, 40, 9, 2, 40});
  for (int f = 0; f < 40; ++f) SelectEnemy();
  // With no slot free the script stays on its record and does not drop it, so the enemy comes late
  // but still comes.
  EXPECT_EQ(enemy_scrollx, 0);
  Enemy[5].state = 0;
  for (int f = 0; f < 40; ++f) SelectEnemy();
  EXPECT_EQ(Enemy[5].kind, 9);
  EXPECT_EQ(enemy_scrollx, 3);  // the last two bytes are no record
  EXPECT_EQ(SelectEnemy(), 0);
}

TEST_F(Script, TheBossClearsTheScreenStartsItsMusicAndBringsEightTurrets) {
  for (int i = 0; i < 5; ++i) spawn(i, 1, static_cast<int16_t>(100 + 10 * i), 60);
  set_enemy_layer(records({{1, 250, 20}}));
  read_all();
  EXPECT_EQ(test::boss_sprite_loads, 1);
  EXPECT_EQ(test::boss_music_starts, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Enemy[i].state, 4);
  // The five cleared enemies still hold slots 0 to 4 while they go, so the boss takes slot 5 and
  // its turrets 6 to 13.
  EXPECT_EQ(Enemy[5].kind, 20);
  EXPECT_EQ(Enemy[5].x, 250);
  EXPECT_EQ(Enemy[5].y, -150);
  EXPECT_EQ(BossEnergyMax, 100);
  EXPECT_EQ(live(21), 8);
  EXPECT_EQ(Enemy[6].y, -150 - 52);  // step 0, above the body
  EXPECT_EQ(Enemy[8].anglestep, 16);
}

TEST_F(Script, FragmentsFromTheScriptDriftWithTheScroll) {
  set_enemy_layer(records({{2, 60, 5}}));
  read_all();
  EXPECT_EQ(Enemy[0].vx, 2);
  const int16_t x = Enemy[0].x;
  Enemy[0].MoveStage1_5();
  // vx counts to the left here: Move subtracts it.
  EXPECT_EQ(Enemy[0].x, x - 2);
}

TEST_F(Script, SceneryRecordsGoToTheirBandsAndTheLayerStopsOnABadBand) {
  // Gives picture 3 a width. A picture without one counts as missing, as number 25 does below.
  StarTable.width[3] = 6;
  set_star_layer(records(
      {{255, 0, 0, 1}, {30, 3, 1, 1}, {40, 3, 1, 2}, {50, 25, 1, 3}, {60, 3, 1, 3}, {70, 3, 1, 7}, {80, 3, 1, 1}}));
  for (int f = 0; f < 8; ++f) StarScroll();
  // Each band has its own range of slots, starting here at 0, 20 and 35. A record with 255 in
  // front places nothing.
  EXPECT_EQ(Star[0].state, 1);
  EXPECT_EQ(Star[0].y, 30);
  EXPECT_EQ(Star[20].y, 40);
  EXPECT_EQ(Star[35].y, 60);  // the sprite number 25 had no picture: skipped
  EXPECT_EQ(scrollx, 20);     // it stays on the record of band 7
  // The good record behind the bad one is never reached. Five records of 4 bytes put the stop at
  // offset 20.
  EXPECT_EQ(Star[1].state, 0);
  for (int f = 0; f < 40; ++f) StarScroll();
  EXPECT_EQ(scrollx, 20);
}

TEST_F(Script, SceneryDriftsAPixelAFrameAndFreezesWhenTheScrollStands) {
  std::vector<uint8_t> layer = {30, 3, 9, 1};
  // Blank records keep the layer scrolling while the star's drift is measured.
  for (int i = 0; i < 20; ++i) layer.insert(layer.end(), {255, 0, 0, 1});
  set_star_layer(layer);
  for (int f = 0; f < 8; ++f) StarScroll();
  const int16_t x = Star[0].x;
  StarScroll();
  EXPECT_EQ(Star[0].x, x - 1);
  ScrollSpeed = 0;
  StarScroll();
  EXPECT_EQ(scrollstop, 1);
  EXPECT_EQ(Star[0].x, x - 1);
}

TEST_F(Script, TheFrameInWhichTheScriptEndsMovesNoEnemyButShotsStillFly) {
  set_back_layer(std::vector<uint8_t>(9 * 40, 0));
  EnemyDefine& e = spawn(0, 3, 200, 60);
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 1;
  s.kind = 3;
  s.x = 100;
  s.y = 60;
  s.vx = -4;
  s.vy = 0;
  Stage2();
  // No script was set, so it ends in the first call. The enemy waits until the second, while the
  // shot flies 4 pixels in both.
  EXPECT_EQ(e.x, 200);
  EXPECT_EQ(s.x, 96);
  Stage2();
  EXPECT_EQ(e.x, 198);
  EXPECT_EQ(s.x, 92);
}

TEST_F(Script, RestoreBackEndsHitFlashesAfterFourFrames) {
  EnemyDefine& e = spawn(0, 1, 100, 60);
  e.hittimer = 1;
  int frames = 0;
  // The cap of 10 ends the loop even if the flash never does.
  while (e.hittimer != 0 && frames < 10) {
    RestoreBack();
    ++frames;
  }
  EXPECT_EQ(frames, 4);
}

}  // namespace
