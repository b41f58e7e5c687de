// The boss body, its turrets and the beam carrier.
#include "stage1/boss.h"

#include <algorithm>

#include "engine/collide.h"
#include "stage1/setup.h"
#include "stage1_world.h"

namespace {

using Boss = test::Stage1;

int shots_of(int16_t kind) {
  int n = 0;
  for (const EnemyShotDefine& s : EnemyShot) n += s.state != 0 && s.kind == kind;
  return n;
}

TEST_F(Boss, TurretsRideTheCircleAndFireOnlyOnTheLowerLeftSteps) {
  EnemyDefine& body = spawn(0, 20, 200, 70);
  ASSERT_EQ(live(21), 8);
  EnemyDefine& t = Enemy[1];
  std::vector<int> fired_at;
  for (int f = 0; f < 128; ++f) {
    const int step = t.anglestep;
    const int before = shots_of(10);
    t.MoveStage1_Boss2(body.x, body.y, 1, 1);
    EXPECT_EQ(t.x, body.x + RX[step]);
    EXPECT_EQ(t.y, body.y + RY[step]);
    if (shots_of(10) > before) fired_at.push_back(step);
  }
  EXPECT_EQ(t.anglestep, 0);  // a full turn in 128 frames
  ASSERT_FALSE(fired_at.empty());
  EXPECT_EQ(fired_at[0], 28);  // at once, the first time it reaches step 28
  for (int s : fired_at) {
    EXPECT_GE(s, 28);
    EXPECT_LT(s, 60);
  }
}

TEST_F(Boss, ATurretsBeamGrowsAtItsAnchorAndFliesAfterTheCarrierDies) {
  EnemyDefine& body = spawn(0, 20, 200, 70);
  EnemyDefine& t = Enemy[1];
  t.anglestep = 28;
  t.MoveStage1_Boss2(body.x, body.y, 1, 1);
  EnemyShotDefine* beam = nullptr;
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state == 1 && s.kind == 10) beam = &s;
  }
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->owner, 1);
  beam->Move(Player);
  EXPECT_EQ(beam->x, t.x - 35);
  EXPECT_EQ(beam->y, t.y - 5 + 5);
  t.MoveStage1_Boss2(body.x, body.y, 0, 1);  // the body is gone: it dies, its beam stays bound
  EXPECT_EQ(t.state, 4);
  const int16_t anchor = beam->ax;
  for (int f = 0; f < 8; ++f) beam->Move(Player);
  const int16_t before = beam->x;
  beam->Move(Player);
  EXPECT_EQ(beam->x, before - 7);
  EXPECT_EQ(beam->ax, anchor);
}

TEST_F(Boss, TheBodysDeathSetsTheClearCountdownAfterFiftyFiveFrames) {
  EnemyDefine& body = spawn(0, 20, 200, 70);
  body.hitpoint = 0;
  EnemyDie(0);
  int frames = 0;
  while (clear == 0 && frames < 100) {
    body.MoveStage1_Boss();
    ++frames;
  }
  EXPECT_EQ(frames, 55);
  EXPECT_EQ(clear, 50);
}

TEST_F(Boss, TheBodyEntersBobsAndRunsRightFirstThenBothWays) {
  EnemyDefine& body = spawn(0, 20, 250, -150);
  Player.x = 300;  // right of the body: no beam phase
  std::vector<int> runs;
  int last = body.w1;
  for (int f = 0; f < 6000; ++f) {
    body.MoveStage1_Boss();
    EXPECT_EQ(BossEnergy, 100);
    if ((last == 1 || last == 2) && (body.w1 == 3 || body.w1 == 7)) runs.push_back(body.w1);
    last = body.w1;
    if (body.w1 == 1 || body.w1 == 2) {
      EXPECT_GE(body.y - body.height / 2, -2);
      EXPECT_LE(body.y - body.height / 2, 84);
    }
  }
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[0], 7);
  // A bound test can override a decided run after its side has flipped, so two
  // runs the same way can follow; the target is then out of reach of one side,
  // and the decision must not hang on it.
  EXPECT_NE(std::count(runs.begin(), runs.end(), 3), 0);
  EXPECT_TRUE(body.w5 == 60 || body.w5 == 120 || body.w5 == 180 || body.w5 == 240) << body.w5;
}

TEST_F(Boss, TheBodyFiresTwoVolleysNineFramesApartEveryFiftyFrames) {
  EnemyDefine& body = spawn(0, 20, 250, 70);
  Player.x = 300;
  std::vector<int> volleys;
  for (int f = 0; f < 100; ++f) {
    const int before = shots_of(1);
    body.MoveStage1_Boss();
    if (shots_of(1) > before) volleys.push_back(f);
  }
  ASSERT_EQ(volleys.size(), 4u);
  EXPECT_EQ(volleys[1] - volleys[0], 9);
  EXPECT_EQ(volleys[2] - volleys[0], 50);
}

TEST_F(Boss, TheCarrierFiresFourBoundBeamsWhenTheShipIsLevelAndLeft) {
  Player.x = 40;
  Player.y = 70;
  EnemyDefine& c = spawn(3, 14, 250, 70);
  for (int f = 0; f < 42; ++f) c.MoveStage1_15(3);
  EXPECT_EQ(shots_of(10), 4);
  int k = 0;
  constexpr int16_t ax[4] = {-7, -31, -31, -7}, ay[4] = {-16, 0, 6, 15};
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.state == 0 || s.kind != 10) continue;
    EXPECT_EQ(s.owner, 3);
    EXPECT_EQ(s.ax, c.x + ax[k] - 31);
    EXPECT_EQ(s.ay, c.y + ay[k] - 5);
    ++k;
  }
}

TEST_F(Boss, AllTurretsDownDoesNotClearTheStage) {
  EnemyDefine& body = spawn(0, 20, 200, 70);
  for (int i = 1; i <= 8; ++i) {
    Enemy[i].hitpoint = 0;
    EnemyDie(static_cast<int16_t>(i));
  }
  for (int f = 0; f < 200; ++f) body.MoveStage1_Boss();
  EXPECT_EQ(clear, 0);
  EXPECT_EQ(body.state, 1);
}

}  // namespace
