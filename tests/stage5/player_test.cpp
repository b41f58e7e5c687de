#include <vector>

#include "engine/keys.h"
#include "engine/player.h"
#include "world.h"

namespace {

using Ship = test::World;

TEST_F(Ship, HoldingRightBanksFullyAfterEightFramesAndLevelsOneStepAFrame) {
  Player.Init();
  hold(kRight);
  std::vector<int16_t> tilts;
  for (int i = 0; i < 20; ++i) {
    PlayerMove();
    tilts.push_back(Player.tilt);
  }
  EXPECT_EQ(tilts[7], 14);
  EXPECT_EQ(tilts[19], 14);
  EXPECT_EQ(Player.sprite, PlayerTable.sprite[4]);
  hold(kRight, false);
  PlayerMove();
  EXPECT_EQ(Player.tilt, 13);
}

TEST_F(Ship, BrokenThirdGaugeSlowsTheShip) {
  struct Case {
    int16_t gauge, dy, dx;
  };
  for (Case c : {Case{22, 4, 3}, Case{0, 3, 2}}) {
    reset();
    Player.Init();
    Player.part3 = c.gauge;
    PlayerMove();  // the speed follows the gauge from the next frame
    const int16_t x = Player.x, y = Player.y;
    hold(kDown);
    hold(kRight);
    PlayerMove();
    EXPECT_EQ(Player.y - y, c.dy) << c.gauge;
    EXPECT_EQ(Player.x - x, c.dx) << c.gauge;
  }
}

TEST_F(Ship, AWallPixelAboveTheShipStopsItsClimb) {
  Player.Init();
  paint(Player.x, Player.y - Player.height / 2, 90);
  hold(kUp);
  PlayerMove();
  EXPECT_EQ(Player.y, 60);
}

TEST_F(Ship, UpAndDownTogetherInFormTwoCancel) {
  Player.form = 1;
  Player.form2tilt = 9;
  Player.tilt = 21;
  Player.Init();
  hold(kUp);
  hold(kDown);
  PlayerMove();
  EXPECT_EQ(Player.y, 60);
  EXPECT_EQ(Player.form2tilt, 9);
}

TEST_F(Ship, FormTwoTiltFollowsTheCounter) {
  const int16_t want[15] = {19, 19, 19, 20, 20, 20, 18, 18, 18, 21, 21, 21, 22, 22, 22};
  for (int16_t c = 0; c < 15; ++c) EXPECT_EQ(Form2Tilt(c), want[c]) << c;
}

TEST_F(Ship, HoldingCtrlKeepsTheShipStillAndLevelsIt) {
  Player.Init();
  Player.tilt = 12;
  hold(kCtrl);
  hold(kLeft);
  hold(kUp);
  PlayerMove();
  EXPECT_EQ(Player.x, 30);
  EXPECT_EQ(Player.y, 60);
  EXPECT_EQ(Player.tilt, 11);
}

TEST_F(Ship, EachPartMessageShowsOncePerRun) {
  int16_t f1 = 0, f2 = 0, f3 = 0;
  Player.part1 = -3;
  PlayerPart(f1, f2, f3);
  EXPECT_EQ(Player.part1, 0);
  EXPECT_EQ(MESSAGE, 3);
  MESSAGE = 0;
  Player.part1 = -1;
  PlayerPart(f1, f2, f3);
  EXPECT_EQ(MESSAGE, 0);
  Player.part3 = -1;
  PlayerPart(f1, f2, f3);
  EXPECT_EQ(MESSAGE, 2);
}

TEST_F(Ship, RollShowsItsThreeFramesAndFiresOnTheSecond) {
  Player.Init();
  Player.weaponmode = 0;
  hold(kAlt);
  PlayerMove();
  PlayerMove();  // the second frame's fire starts the roll
  ASSERT_EQ(Player.rollcount, 3);
  EXPECT_EQ(PlayerShot[41].kind, 2);  // the missile pair leaves with the fire
  EXPECT_EQ(PlayerShot[42].mode, 2);
  hold(kAlt, false);
  std::vector<int16_t> entries, shots;
  for (int i = 0; i < 4; ++i) {
    PlayerMove();
    entries.push_back(Player.tilt / 3);
    shots.push_back(PlayerShot[0].state);
  }
  EXPECT_EQ(entries, (std::vector<int16_t>{7, 8, 7, 2}));
  EXPECT_EQ(shots, (std::vector<int16_t>{0, 1, 1, 1}));
}

TEST_F(Ship, TransformationTakesEightFramesAndSwapsTheFirstTwoGauges) {
  Player.Init();
  Player.part1 = 5;
  Player.part2 = 9;
  Player.special = 5;
  Player.transstep = 0;
  int frames = 0;
  while (Player.special == 5 && frames < 20) {
    PlayerMove();
    ++frames;
  }
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(Player.form, 1);
  EXPECT_EQ(Player.tilt, 18);
  EXPECT_EQ(Player.part1, 9);
  EXPECT_EQ(Player.part2, 5);
  EXPECT_EQ(test::form_icons, 1);
}

TEST_F(Ship, DeathPlacesDebrisOnEverySecondCall) {
  Player.Init();
  for (int i = 0; i < 6; ++i) Player.Explose();
  int debris = 0;
  for (const EnemyDefine& e : Enemy) debris += e.state == 4 && e.kind == 2;
  EXPECT_EQ(debris, 3);
}

}  // namespace
