#include "world.h"

namespace {

using Shots = test::World;

TEST_F(Shots, ForceFieldLastsTwentyOneFramesThenFreesTheShip) {
  PlayerShotDefine& f = PlayerShot[40];
  f.kind = 12;
  f.state = 1;
  Player.special = 3;
  int frames = 0;
  while (f.state != 0 && frames < 100) {
    f.Move();
    ++frames;
  }
  EXPECT_EQ(frames, 22);  // drawn on 21 frames, freed on the 22nd move
  EXPECT_EQ(Player.special, 0);
}

TEST_F(Shots, ItemScrolledPastMinus30IsGone) {
  Item[0].state = 1;
  Item[0].x = -27;
  Item[0].Move();
  EXPECT_EQ(Item[0].state, 1);
  Item[0].Move();
  EXPECT_EQ(Item[0].x, -31);
  EXPECT_EQ(Item[0].state, 0);
}

TEST_F(Shots, EnemyShotMovesAreTruncatedEveryFrame) {
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 1;
  s.kind = 0;
  s.x = 10;
  s.y = 50;
  s.vx = 0.5f;
  for (int i = 0; i < 5; ++i) s.Move(Player);
  EXPECT_EQ(s.x, 10);
  s.vx = -0.5f;
  for (int i = 0; i < 5; ++i) s.Move(Player);
  EXPECT_EQ(s.x, 5);
}

TEST_F(Shots, HomingShotWithoutStepsLeftFliesStraight) {
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 1;
  s.kind = 2;
  s.x = 200;
  s.y = 50;
  s.param = 1;
  Player.x = 100;
  Player.y = 50;
  s.Move(Player);
  EXPECT_EQ(s.x, 196);
  Player.y = 10;
  s.Move(Player);
  EXPECT_EQ(s.x, 192);
  EXPECT_EQ(s.y, 50);
}

TEST_F(Shots, GroundExplosionScrollsForNineFramesWithDamageFive) {
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 3;
  s.kind = 4;
  s.x = 100;
  s.y = 100;
  int frames = 0;
  while (s.state != 0) {
    s.Move(Player);
    ++frames;
    EXPECT_EQ(s.damage, 5);
  }
  EXPECT_EQ(frames, 9);
  EXPECT_EQ(s.x, 100 - 9 * 2);
}

TEST_F(Shots, ArmLaunchedDownAtItsTargetsLevelTurnsAfterTwoFrames) {
  Enemy[5].state = 1;
  Enemy[5].x = 200;
  Enemy[5].y = 60;
  PlayerShotDefine& a = PlayerShot[45];
  a.kind = 14;
  a.state = 1;
  a.mode = 7;
  a.x = 40;
  a.y = 50;
  a.target = 5;
  PlayerShotTable.height[46] = 4;
  a.Move();
  a.Move();
  EXPECT_EQ(a.mode, 7);
  a.Move();
  EXPECT_EQ(a.mode, 8);  // the target lies to the right
}

TEST_F(Shots, MainShotExplodesOverFourFramesThenFrees) {
  PlayerShotDefine& s = PlayerShot[0];
  s.kind = 1;
  s.state = 2;
  s.x = 100;
  int frames = 0;
  while (s.state != 0) {
    s.Move();
    ++frames;
  }
  EXPECT_EQ(frames, 5);
}

}  // namespace
