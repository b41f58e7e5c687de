#include <vector>

#include "engine/keys.h"
#include "engine/player.h"
#include "world.h"

namespace {

using Weapons = test::World;

// One frame with Ctrl held and the arrow pressed this frame.
void type(uint8_t arrow) {
  _KE[arrow] = 1;
  PlayerMove();
}

TEST_F(Weapons, PsychoShotNeedsItsCost) {
  struct Case {
    int16_t psycho;
    int16_t shot_state, psycho_after;
  };
  for (Case c : {Case{4, 0, 4}, Case{5, 1, 0}}) {
    reset();
    Player.Init();
    Player.psychoenergy = c.psycho;
    hold(kCtrl);
    type(kRight);
    type(kRight);
    EXPECT_EQ(PlayerShot[24].state, c.shot_state) << c.psycho;
    EXPECT_EQ(Player.psychoenergy, c.psycho_after) << c.psycho;
    EXPECT_EQ(Player.special, c.shot_state);
  }
}

TEST_F(Weapons, TransformationRefusedUnderAWall) {
  Player.form = 1;
  Player.tilt = 18;
  Player.Init();
  paint(Player.x + Player.width / 4, Player.y - Player.height / 2, 90);
  hold(kCtrl);
  type(kLeft);
  type(kRight);
  EXPECT_EQ(MESSAGE, 9);
  EXPECT_EQ(Player.psychoenergy, 130);
  EXPECT_EQ(Player.form, 1);
  EXPECT_EQ(Player.special, 0);
}

TEST_F(Weapons, SequenceKeysMustFollowWithinTenFrames) {
  struct Case {
    int gap;
    bool fired;
  };
  for (Case c : {Case{10, true}, Case{11, true}, Case{12, false}}) {
    reset();
    Player.Init();
    hold(kCtrl);
    type(kRight);
    for (int i = 1; i < c.gap; ++i) PlayerMove();
    type(kRight);
    EXPECT_EQ(PlayerShot[24].state == 1, c.fired) << c.gap;
  }
}

TEST_F(Weapons, AWrongArrowResetsOnlyTheCommandsThatDidNotExpectIt) {
  Player.Init();
  hold(kCtrl);
  type(kLeft);   // Left,Down,... and Left,Left and Left,Right advance
  type(kRight);  // Left,Right completes: the transformation
  EXPECT_EQ(Player.special, 5);
  EXPECT_EQ(Player.psychoenergy, 115);
  EXPECT_EQ(Player.cmdprogress[1], 0);
}

TEST_F(Weapons, FormOneFireRollsEverySecondFrameAtModeZero) {
  Player.Init();
  Player.weaponmode = 0;
  hold(kAlt);
  std::vector<int> starts;
  for (int frame = 1; frame <= 12; ++frame) {
    PlayerMove();
    if (Player.rollcount == 3) starts.push_back(frame);
  }
  // Fire comes every second frame; a new roll waits for the last to end.
  EXPECT_EQ(starts, (std::vector<int>{2, 6, 10}));
  EXPECT_EQ(Player.missileflag, 1);
}

TEST_F(Weapons, FormTwoFireWithNoEnemySendsOneArmUpAndOneDown) {
  Player.form = 1;
  Player.tilt = 18;
  Player.Init();
  hold(kAlt);
  PlayerMove();
  EXPECT_EQ(PlayerShot[45].kind, 14);
  EXPECT_EQ(PlayerShot[45].ty, -16);
  EXPECT_EQ(PlayerShot[46].ty, 160);
  EXPECT_EQ(PlayerShot[46].target, 255);
  EXPECT_EQ(Player.laserflag, 0);
  EXPECT_EQ(Player.armcount, 2);
}

TEST_F(Weapons, LaserLaysLinesOnlyWhileTheSecondGaugeHolds) {
  Enemy[4].state = 1;
  Enemy[4].kind = 3;
  Enemy[4].x = 250;
  Enemy[4].y = 60;
  Player.form = 1;
  Player.tilt = 18;
  Player.Init();
  hold(kAlt);
  PlayerMove();
  EXPECT_EQ(Player.laserflag, 1);
  EXPECT_EQ(PlayerShot2Table.target, 4);
  PlayerMove();
  PlayerMove();  // a line a frame once the laser runs
  int lines = 0;
  for (int16_t life : PlayerShot2Table.life) lines += life != 0;
  EXPECT_EQ(lines, 2);
  Player.part2 = 0;
  PlayerMove();
  lines = 0;
  for (int16_t life : PlayerShot2Table.life) lines += life != 0;
  EXPECT_EQ(lines, 2);
}

TEST_F(Weapons, PsychoBeamCanBeCastAgainOnceTheLastHasRunOut) {
  Player.Init();
  hold(kCtrl);
  for (int cast = 0; cast < 2; ++cast) {
    Player.psychoenergy = 130;
    for (uint8_t k : {kLeft, kDown, kRight, kUp, kLeft}) type(k);
    EXPECT_EQ(Player.special, 2) << cast;
    EXPECT_EQ(Player.psychoenergy, 0) << cast;
    EXPECT_EQ(PlayerShot[32].kind, 11) << cast;
    int frames = 0;
    while (Player.special == 2 && frames < 100) {
      PlayerMove();
      ++frames;
    }
    EXPECT_EQ(frames, 39) << cast;
  }
}

TEST_F(Weapons, EnergyRefillCostsFortyAndFlashes) {
  Player.Init();
  Player.energy = 100;
  hold(kCtrl);
  type(kUp);
  type(kDown);
  type(kDown);
  EXPECT_EQ(Player.energy, 130);
  EXPECT_EQ(Player.psychoenergy, 90);
  EXPECT_EQ(Player.flash, 10);
}

}  // namespace
