// The walker and the hopper, which move on the terrain.
#include <vector>

#include "moves_world.h"
#include "pc/runtime.h"

namespace {

using Terrain = test::Moves;

int frame_entry(const EnemyDefine& e, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (e.sprite == SpriteTable.sprite[k]) return k;
  }
  return -1;
}

TEST_F(Terrain, WalkerStopsAfter21StepsForAVolleyOfTwoShots) {
  ScrollSpeed = 0;
  paint_rect(0, 106, 320, 38, 90);  // the ground under its feet
  EnemyDefine& e = place(12, 200, 100);
  frames(21);
  EXPECT_EQ(e.x, 158);
  EXPECT_EQ(e.w1, 0);
  std::vector<int> volley;
  for (int i = 0; i < 23; ++i) {
    frame();
    volley.push_back(frame_entry(e, 120, 122));
  }
  EXPECT_EQ(e.x, 156);  // the first volley frame still walks
  EXPECT_EQ(shots_of_kind(1), 2);
  std::vector<int> expected = {120, 120, 121, 121, 122, 122};
  expected.insert(expected.end(), 11, 122);
  expected.insert(expected.end(), {122, 122, 121, 121, 120, 120});
  EXPECT_EQ(volley, expected);
  frame();
  EXPECT_EQ(e.x, 156);
  frame();
  EXPECT_EQ(e.x, 154);  // walking again
}

TEST_F(Terrain, WalkerTurnsAtAWallAndAtAnEdge) {
  struct Case {
    bool wall;
  };
  for (Case c : {Case{true}, Case{false}}) {
    SetUp();
    ScrollSpeed = 0;
    paint_rect(150, 106, 170, 38, 90);
    if (c.wall) paint_rect(150, 90, 30, 16, 90);
    EnemyDefine& e = place(12, 200, 100);
    for (int i = 0; i < 20 && e.w1 == 0; ++i) frame();
    EXPECT_EQ(e.w1, 1) << (c.wall ? "wall" : "edge");
    EXPECT_EQ(e.x, c.wall ? 196 : 166) << (c.wall ? "wall" : "edge");
  }
}

TEST_F(Terrain, WalkerTakesOffBelowX60AndRises64Pixels) {
  ScrollSpeed = 0;
  paint_rect(0, 106, 320, 38, 90);
  EnemyDefine& e = place(12, 61, 100);
  frame();
  EXPECT_EQ(e.w1, 2);
  EXPECT_EQ(e.w5, 15);
  frames(16);
  EXPECT_EQ(e.y, 36);
  EXPECT_EQ(e.w1, 3);
}

// A walker of this height flying right at y, with a ship's shot level with it.
EnemyDefine& flying_walker(int16_t height, int16_t y) {
  ScrollSpeed = 0;
  SpriteTable.height[120] = height;
  EnemyDefine& e = test::Moves::place(12, 150, y);
  e.w1 = 3;
  PlayerShot[0].state = 1;
  PlayerShot[0].x = 100;
  PlayerShot[0].y = y;
  return e;
}

TEST_F(Terrain, WalkerNearTheTopCanOnlyDodgeDownward) {
  EnemyDefine& e = flying_walker(20, 5);
  frame();
  EXPECT_EQ(e.w7, 25);
  EXPECT_EQ(e.w8, 1);
  PlayerShot[0].state = 0;
  std::vector<int> ys;
  for (int i = 0; i < 6; ++i) {
    frame();
    ys.push_back(e.y);
  }
  EXPECT_EQ(ys, (std::vector<int>{8, 11, 14, 17, 20, 23}));
  EXPECT_EQ(e.w8, 0);
}

TEST_F(Terrain, WalkerTooTallForAnyDodgeStaysAndDrawsNothing) {
  EnemyDefine& e = flying_walker(100, 50);
  pc::srand(7);
  frame();
  EXPECT_EQ(e.w8, 0);
  EXPECT_EQ(e.y, 50);
  const int next = pc::rand();
  pc::srand(7);
  EXPECT_EQ(next, pc::rand());  // not one draw
}

TEST_F(Terrain, WalkerWithoutAShotNearbyKeepsItsHeight) {
  ScrollSpeed = 0;
  EnemyDefine& e = place(12, 150, 50);
  e.w1 = 3;
  PlayerShot[0].state = 1;
  PlayerShot[0].x = 150;
  PlayerShot[0].y = 90;
  frames(3);
  EXPECT_EQ(e.y, 50);
  EXPECT_EQ(e.w8, 0);
}

TEST_F(Terrain, HopperJumpRisesAndFalls62Pixels) {
  ScrollSpeed = 0;
  EnemyDefine& e = place(13, 200, 80);
  e.w1 = 1;
  int top = e.y;
  for (int i = 0; i < 15; ++i) {
    frame();
    top = std::min<int>(top, e.y);
  }
  EXPECT_EQ(top, 18);
  EXPECT_EQ(e.y, 80);
  EXPECT_EQ(e.x, 140);
  EXPECT_EQ(e.w1, 4);
  EXPECT_EQ(shots_of_kind(1), 1);  // on the 12th step
}

TEST_F(Terrain, HopperFallsOntoAnyTerrainColourAndLands) {
  ScrollSpeed = 0;
  paint_rect(0, 100, 320, 44, 70);  // terrain that is not a wall
  EnemyDefine& e = place(13, 200, 80);
  e.w1 = 4;
  std::vector<int> ys, entries;
  for (int i = 0; i < 8; ++i) {
    frame();
    ys.push_back(e.y);
    entries.push_back(frame_entry(e, 132, 137));
  }
  EXPECT_EQ(ys, (std::vector<int>{86, 92, 95, 96, 97, 98, 99, 100}));
  EXPECT_EQ(std::vector<int>(entries.begin() + 3, entries.begin() + 7), (std::vector<int>{134, 133, 133, 132}));
  EXPECT_TRUE(e.w1 == 0 || e.w1 == 3);
}

TEST_F(Terrain, HopperCrouchesTowardTheShipLiftingItselfFourPixels) {
  ScrollSpeed = 0;
  Player.x = 300;
  EnemyDefine& e = place(13, 200, 80);
  frames(4);
  EXPECT_EQ(e.w4, -4);
  EXPECT_EQ(e.w1, 1);
  EXPECT_EQ(e.y, 76);
}

TEST_F(Terrain, HopperBelowTheFloorLineIsFreed) {
  EnemyDefine& e = place(13, 200, 148);
  frame();
  EXPECT_EQ(e.state, 0);
}

}  // namespace
