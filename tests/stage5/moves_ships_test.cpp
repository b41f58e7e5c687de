// The battleship, the gunship and the fighter.
#include <vector>

#include "moves_world.h"

namespace {

using Ships = test::Moves;

// A battleship as the script brings it in: three slices of 80 wide.
EnemyDefine& battleship(int16_t x, int16_t y) {
  for (int i = 0; i < 3; ++i) SpriteTable.width[i] = 80;
  EnemyDefine& e = test::Moves::place(0, x, y);
  e.width = static_cast<int16_t>(e.width * 3);
  return e;
}

TEST_F(Ships, BattleshipTurnsElevenTimesAtTheRightAndLeavesOnItsTwelfthArrival) {
  Player.x = 30;
  Player.y = 60;
  EnemyDefine& e = battleship(420, 60);
  int turns_right = 0, modes_left = 0;
  int16_t mode = e.w1;
  for (int f = 0; f < 5000 && e.state == 1; ++f) {
    frame();
    if (mode == 0 && e.w1 == 2) {
      EXPECT_LT(e.x, 280);
    }
    if (mode == 3 && e.w1 == 2) ++turns_right;
    if (mode == 2 && e.w1 == 3) {
      EXPECT_LE(e.x, 60);
    }
    if (mode != 4 && e.w1 == 4) ++modes_left;
    mode = e.w1;
    for (EnemyShotDefine& s : EnemyShot) s.state = 0;
  }
  EXPECT_EQ(turns_right, 11);
  EXPECT_EQ(modes_left, 1);
  EXPECT_EQ(e.state, 0);  // gone to the left
}

TEST_F(Ships, BattleshipLevelsOutWithinTenPixelsOf72WhileLeaving) {
  EnemyDefine& e = battleship(200, 130);
  e.w1 = 4;
  e.vx = -3.0f;
  frames(60);
  EXPECT_LE(std::abs(e.y - 72), 11);
  EXPECT_GE(std::abs(e.y - 72), 10);
}

TEST_F(Ships, BattleshipBombsRideOnTheirHatchesWhileCharging) {
  Player.x = 200;
  Player.y = 50;
  EnemyDefine& e = battleship(200, 100);
  frame();  // now heading left
  e.vx = -1.0f;
  e.vy = 0.0f;
  int frames_run = 0;
  while (shots_of_kind(4) == 0 && frames_run++ < 200) {
    frame();
    e.w2 = 100;
  }
  ASSERT_GT(shots_of_kind(4), 0);
  frame();
  const int hatch[4] = {-45, -21, 51, 75};  // width 240
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.state == 0) continue;
    EXPECT_EQ(s.kind, 4);
    EXPECT_EQ(s.owner, e.ownslot);
    EXPECT_EQ(s.ox, e.x + hatch[s.owner2]);
    EXPECT_EQ(s.oy, e.y - e.height / 2);
    EXPECT_EQ(s.vy, -7.0f);
  }
}

TEST_F(Ships, BattleshipFiresTwoShotsDownAtAShipBelowIt) {
  Player.x = 200;
  Player.y = 130;
  EnemyDefine& e = battleship(200, 60);
  for (int i = 0; i < 13 && shots_of_kind(3) == 0; ++i) frame();
  EXPECT_EQ(shots_of_kind(3), 2);
  EXPECT_EQ(e.w5, 0);
}

TEST_F(Ships, BattleshipWreckSinksEverFaster) {
  ScrollSpeed = 0;
  EnemyDefine& e = battleship(200, 20);
  e.state = 4;
  e.w1 = e.w2 = 0;
  std::vector<int> steps;
  for (int i = 0; i < 6; ++i) {
    const int16_t y = e.y;
    frame();
    steps.push_back(e.y - y);
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

TEST_F(Ships, GunshipFiresSixPairsPerBurstWithoutMoving) {
  EnemyDefine& e = place(1, 200, 100);
  frame();
  EXPECT_EQ(e.w2, 1);  // below the middle: it will climb
  EXPECT_EQ(e.w3, 64);
  frames(53);
  EXPECT_EQ(shots_of_kind(0), 12);
  EXPECT_EQ(e.x, 200);
  frame();
  EXPECT_EQ(e.w1, 0);
  EXPECT_EQ(e.burst, 0);
  EXPECT_EQ(e.x, 197);
}

TEST_F(Ships, GunshipClimbsOnItsFirstDiagonalTowardTheLine64) {
  EnemyDefine& e = place(1, 150, 100);
  e.w1 = 1;
  e.w4 = 1;
  frame();
  EXPECT_EQ(e.x, 153);
  EXPECT_EQ(e.y, 97);
  while (e.y >= 64) frame();
  const int16_t x = e.x;
  frame();
  EXPECT_EQ(e.x, x);  // across the line it stops to fire
  EXPECT_EQ(e.burst, 1);
}

TEST_F(Ships, FighterFlapsThenShowsItsGunFramesAndFires) {
  EnemyDefine& e = place(8, 200, 60);
  e.w1 = 4;  // leaving: no random course
  Player.y = 60;
  std::vector<int> entries;
  std::vector<int> shots;
  for (int i = 0; i < 11; ++i) {
    frame();
    for (int k = 84; k <= 87; ++k) {
      if (e.sprite == SpriteTable.sprite[k]) entries.push_back(k);
    }
    shots.push_back(shots_of_kind(9));
  }
  EXPECT_EQ(entries, (std::vector<int>{84, 85, 84, 85, 84, 85, 86, 87, 86, 84, 85}));
  EXPECT_EQ(shots, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
}

TEST_F(Ships, FighterRoamsAfterEnteringAndLeavesAfterElevenCourses) {
  EnemyDefine& e = place(8, 300, 60);
  frames(6);
  EXPECT_EQ(e.x, 276);
  EXPECT_EQ(e.w1, 3);
  int frames_run = 0;
  while (e.w1 == 3 && frames_run++ < 2000) {
    frame();
    e.x = 160;
  }
  EXPECT_TRUE(e.w1 == 4 || e.w1 == 5);
  EXPECT_EQ(e.w7, 11);
}

}  // namespace
