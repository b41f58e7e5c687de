// Turrets, drifter, bobber, carrier, pillars, the flyer, link and pods.
#include <algorithm>
#include <vector>

#include "moves_world.h"

namespace {

using Ground = test::Moves;

TEST_F(Ground, WallTurretsFireEvery22FramesOnlyWhileTheShipIsOnTheirSide) {
  struct Case {
    int16_t kind, y, ship_y;
    bool fires;
  };
  for (Case c : {Case{2, 120, 60, true}, Case{2, 120, 130, false}, Case{7, 10, 60, true}, Case{7, 10, 5, false}}) {
    SetUp();
    ScrollSpeed = 0;
    Player.y = c.ship_y;
    place(c.kind, 200, c.y);
    std::vector<int> fired;
    for (int f = 1; f <= 66; ++f) {
      const int before = shots_of_kind(1);
      frame();
      if (shots_of_kind(1) != before) fired.push_back(f);
    }
    const std::vector<int> expected = c.fires ? std::vector<int>{22, 44, 66} : std::vector<int>{};
    EXPECT_EQ(fired, expected) << "kind " << c.kind;
  }
}

TEST_F(Ground, EightWayTurretPointsAtTheShip) {
  struct Case {
    int16_t px, py;
    int entry;
  };
  for (Case c : {Case{200, 60, 62}, Case{0, 60, 66}, Case{100, 0, 60}, Case{100, 120, 64}}) {
    SetUp();
    ScrollSpeed = 0;
    Player.x = c.px;
    Player.y = c.py;
    EnemyDefine& e = place(5, 100, 60);
    frame();
    EXPECT_EQ(e.sprite, SpriteTable.sprite[c.entry]) << c.px << "," << c.py;
  }
}

TEST_F(Ground, DrifterShowsEachFrameFiveFrames) {
  EnemyDefine& e = place(3, 200, 60);
  std::vector<uint8_t*> seen;
  for (int i = 0; i < 20; ++i) {
    frame();
    seen.push_back(e.sprite);
  }
  for (int i = 0; i < 20; ++i) {
    const int expected = 36 + std::vector<int>{0, 1, 2, 1}[i / 5];
    EXPECT_EQ(seen[i], SpriteTable.sprite[expected]) << i;
  }
}

TEST_F(Ground, BobberSwingsAroundItsStartLine) {
  EnemyDefine& e = place(6, 200, 60);
  e.w3 = 70;
  int lo = e.y, hi = e.y;
  for (int i = 0; i < 40; ++i) {
    frame();
    lo = std::min<int>(lo, e.y);
    hi = std::max<int>(hi, e.y);
    e.x = 200;
  }
  EXPECT_EQ(lo, 50);
  EXPECT_EQ(hi, 70);
}

TEST_F(Ground, CarrierDropsItsItemInTheFirstDyingFrameWithAFreeSlot) {
  for (ItemDefine& i : Item) i.state = 1;
  EnemyDefine& e = place(4, 200, 60);
  e.state = 4;
  e.w1 = e.w2 = e.w3 = e.w4 = 0;
  frames(3);
  Item[5].state = 0;
  frame();
  EXPECT_EQ(Item[5].state, 1);
  EXPECT_EQ(Item[5].x, e.x);
  EXPECT_EQ(Item[5].y, 60);
  EXPECT_GE(Item[5].kind, 0);
  EXPECT_LT(Item[5].kind, 5);
  Item[6].state = 0;
  frame();
  EXPECT_EQ(Item[6].state, 0);  // one item only
}

TEST_F(Ground, CarrierWithoutAFreeItemSlotDropsNothing) {
  for (ItemDefine& i : Item) i.state = 1;
  EnemyDefine& e = place(4, 200, 60);
  e.state = 4;
  e.w3 = 0;
  frames(11);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.w3, 0);
}

TEST_F(Ground, RisingPillarGrowsFromItsFootOnceScrolledIn) {
  SpriteTable.height[96] = 40;
  EnemyDefine& e = place(9, 200, 100);
  const int foot = e.y + e.height / 2;
  ASSERT_EQ(foot, 122);
  e.w3 = 190;
  frames(5);  // x 190 .. 198: not yet
  EXPECT_EQ(e.height, 0);
  frame();  // x 188
  EXPECT_EQ(e.w1, 1);
  for (int i = 0; i < 10; ++i) {
    frame();
    EXPECT_EQ(e.y + e.height / 2, foot);
  }
  EXPECT_EQ(e.height, 40);
  frame();
  EXPECT_EQ(e.w1, 2);
  EXPECT_EQ(e.height, 40);
}

TEST_F(Ground, PillarsPushTheShipAwayFromTheirMovingEnd) {
  struct Case {
    int16_t kind;
    int edge_dy, push;
  };
  for (Case c : {Case{9, -1, -2}, Case{10, 1, 2}}) {
    SetUp();
    ScrollSpeed = 0;
    SpriteTable.height[96] = 40;
    EnemyDefine& e = place(c.kind, 200, 70);
    e.height = e.w2;
    e.w1 = 2;
    paint_rect(e.x + e.width / 4, e.y + c.edge_dy * (e.height / 2), 1, 1, 20);
    const int16_t y0 = Player.y;
    frame();
    EXPECT_EQ(Player.y, y0 + c.push) << "kind " << c.kind;
  }
}

TEST_F(Ground, FlyerFollowsTheShipUntilTerrainAndFiresAtFrame41) {
  ScrollSpeed = 0;
  Player.y = 100;
  EnemyDefine& e = place(11, 200, 60);
  frame();
  EXPECT_EQ(e.y, 62);
  paint_rect(180, 72, 40, 4, 90);  // a wall under it
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(e.y, 68);  // its edge at 71 found no wall; at 73 it does
  for (int i = 11; i < 40; ++i) frame();
  EXPECT_EQ(shots_of_kind(11), 0);
  frame();
  EXPECT_EQ(shots_of_kind(11), 1);
}

TEST_F(Ground, LinkGoesWhenNeitherPodHolds) {
  SpriteTable.height[192] = 10;
  EnemyDefine& link = place(16, 200, 60);
  ASSERT_EQ(link.w2, 1);
  ASSERT_EQ(link.w3, 2);
  Enemy[1].state = 4;
  frame();
  EXPECT_EQ(link.state, 1);
  EXPECT_EQ(link.x, 230);
  Enemy[2].state = 4;
  Enemy[2].w1 = 0;
  frame();
  EXPECT_EQ(link.state, 0);
}

TEST_F(Ground, LinkWithoutItsPodsSlotsIsFreed) {
  for (int i = 1; i < kEnemyCount; ++i) Enemy[i].state = 1, Enemy[i].kind = 18;
  EnemyDefine& link = place(16, 200, 60);
  EXPECT_EQ(link.w2, -1);
  EXPECT_EQ(link.w3, -1);
  frame();
  EXPECT_EQ(link.state, 0);
}

}  // namespace
