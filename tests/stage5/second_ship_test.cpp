#include "engine/keys.h"
#include "world.h"

namespace {

using SecondShip = test::World;

void flying() {
  SecondPlayer.state = 1;
  SecondPlayer.x = 100;
  SecondPlayer.y = 60;
  SecondPlayer.width = 16;
  SecondPlayer.height = 8;
  for (int i = 0; i < 3; ++i) {
    SecondPlayer.widths[i] = 16;
    SecondPlayer.heights[i] = 8;
  }
}

TEST_F(SecondShip, OpposedKeysCancel) {
  flying();
  hold(k2);
  hold(kS);
  hold(kQ);
  hold(kE);
  SecondPlayer.Move();
  EXPECT_EQ(SecondPlayer.x, 100);
  EXPECT_EQ(SecondPlayer.y, 60);
}

TEST_F(SecondShip, DestroyedBelowZeroEnergyOrOnAWall) {
  struct Case {
    int16_t energy;
    uint8_t colour;
    int16_t state;
  };
  for (Case c : {Case{0, 112, 1}, Case{-1, 112, 0}, Case{20, 95, 0}}) {
    reset();
    flying();
    SecondPlayer.energy = c.energy;
    paint(108, 60, c.colour);
    SecondPlayer.Move();
    EXPECT_EQ(SecondPlayer.state, c.state) << c.energy << "/" << int(c.colour);
  }
}

TEST_F(SecondShip, EntersFromTheLeftAndIsSteerableTwentyOneFramesLater) {
  SecondPlayer.state = 3;
  SecondPlayer.x = -10;
  int frames = 0;
  while (SecondPlayer.state == 3 && frames < 100) {
    SecondPlayer.Move();
    ++frames;
  }
  EXPECT_EQ(frames, 10 + 21);
}

TEST_F(SecondShip, TabFiresEveryFifthFrame) {
  flying();
  hold(kTab);
  int first = 0;
  for (int frame = 1; frame <= 5 && !first; ++frame) {
    SecondPlayer.Attack();
    if (PlayerShot[0].state == 1) first = frame;
  }
  EXPECT_EQ(first, 5);
  EXPECT_EQ(PlayerShot[0].x, 100 - 8 + 13);
  EXPECT_EQ(PlayerShot[0].y, 60);
}

}  // namespace
