// The final boss: its entry, patrol, poses, attacks, dodge and death.
#include <algorithm>

#include "engine/collide.h"
#include "stage5/moves_world.h"
#include "stage6/shots.h"
#include "stubs.h"

namespace {

class FinalBoss : public test::Moves {
 protected:
  void SetUp() override {
    Moves::SetUp();
    fill(SpriteTable, 96, 56);
    test::lines.clear();
  }
  static EnemyDefine& boss(int16_t x = 420, int16_t y = 72) { return place(0, x, y); }
  static int shots(int16_t kind) { return shots_of_kind(kind); }
};

TEST_F(FinalBoss, StartsWith500HitPointsAMillionPointsAndTheBossBar) {
  BossEnergy = BossEnergyMax = 0;
  const EnemyDefine& e = boss(400, 70);
  EXPECT_EQ(e.hitpoint, 500);
  EXPECT_EQ(e.oldhitpoint, 500);
  EXPECT_EQ(e.score, 1000000);
  EXPECT_EQ(BossEnergy, 500);
  EXPECT_EQ(BossEnergyMax, 500);
  EXPECT_EQ(e.vx, -4.0f);
  EXPECT_EQ(e.fx, 400.0f);
  EXPECT_EQ(e.expframes, 9);
}

TEST_F(FinalBoss, EntersAtEightPixelsAFrameAndSlowsToFourPast280) {
  EnemyDefine& e = boss(300);
  frame();
  EXPECT_EQ(e.x, 292);
  frame();
  frame();
  EXPECT_EQ(e.x, 276);
  EXPECT_EQ(e.motion, EnemyDefine::kEntering);
  frame();  // now below 280: patrol at half the speed
  EXPECT_EQ(e.motion, EnemyDefine::kLeft);
  const int16_t before = e.x;
  for (int i = 0; i < 3 && e.motion == EnemyDefine::kLeft; ++i) frame();
  if (e.motion == EnemyDefine::kLeft) {
    EXPECT_EQ(e.x, before - 12);
  }
}

TEST_F(FinalBoss, WithTheShipOnItsRightEverySpecialAttackIsTheTracingBeams) {
  for (int round = 0; round < 12; ++round) {
    reset();
    fill(SpriteTable, 96, 56);
    Player.x = 300;
    Player.y = 60;
    EnemyDefine& e = boss(200);
    e.motion = EnemyDefine::kPose;
    e.pose = 25;
    frame();
    EXPECT_EQ(e.mode, EnemyDefine::kTracing) << round;
    EXPECT_EQ(shots(4), 20) << round;
  }
}

TEST_F(FinalBoss, ItsPoseLasts25FramesThenTheAttackIsUnleashed) {
  EnemyDefine& e = boss(250, 72);
  e.motion = EnemyDefine::kPose;
  e.pose = 0;
  int frames = 0;
  while (e.mode == EnemyDefine::kNone && frames < 40) {
    frame();
    ++frames;
  }
  EXPECT_EQ(frames, 25);
  EXPECT_TRUE(e.motion == EnemyDefine::kLeft || e.motion == EnemyDefine::kRight);
}

TEST_F(FinalBoss, TheLightningHoldsTheBossStillAndEachBoltReachesUpTo50PixelsFurtherAFrame) {
  EnemyDefine& e = boss(260, 72);
  e.motion = EnemyDefine::kLeft;
  e.mode = EnemyDefine::kLightning;
  int frames = 0;
  while (e.mode == EnemyDefine::kLightning && frames < 20) {
    test::lines.clear();
    frame();
    ++frames;
    EXPECT_EQ(e.x, 260);
    EXPECT_EQ(e.fx, 260.0f);
    // Twelve bolts, each of segments running left, all inside the play area.
    int reach = 0, bolts = 0;
    for (const test::Line& l : test::lines) {
      EXPECT_LE(l.x2, l.x1);
      EXPECT_GE(l.x2, 0);
      EXPECT_LE(l.x2, 319);
      EXPECT_GE(l.y2, 0);
      EXPECT_LE(l.y2, 143);
      EXPECT_TRUE(l.colour == 232 || l.colour == 234 || l.colour == 236);
      if (l.x1 == 260 - 96 / 4 && l.y1 == 72 - 7) ++bolts;
      reach = std::max(reach, 260 - 96 / 4 - l.x2);
    }
    EXPECT_GE(bolts, 12) << frames;
    EXPECT_LE(reach, 50 * frames + 29) << frames;
  }
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(e.bolt, 0);
}

TEST_F(FinalBoss, ABigBeamFollowsItsBoss) {
  EnemyDefine& e = boss(250, 70);
  e.motion = EnemyDefine::kLeft;
  e.AttackStage1_3(-68, -7);
  ASSERT_EQ(shots(2), 1);
  e.y = 90;
  e.fy = 90;
  frame();
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.kind == 2 && s.state == 1) {
      EXPECT_EQ(s.ox, 250 - 48 - 20);
      EXPECT_EQ(s.oy, 90 - 7);
    }
  }
}

TEST_F(FinalBoss, WhileTheDashLastsItStaysPressedAgainstAnEdgeAndFiresNothingNew) {
  const struct {
    int16_t ship_y;
    int16_t edge;  // y of the boss's top (dodging up) or bottom (down) it stops at
    bool up;
  } cases[] = {{120, -9, true}, {40, 153, false}};
  for (const auto& c : cases) {
    reset();
    fill(SpriteTable, 96, 56);
    EnemyDefine& e = boss(250, 72);
    e.motion = EnemyDefine::kLeft;
    Player.y = c.ship_y;
    Player.special = 2;
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(e.motion, c.up ? EnemyDefine::kDodgeUp : EnemyDefine::kDodgeDown);
    if (c.up) {
      EXPECT_LT(e.y - e.height / 2, c.edge);
      EXPECT_GE(e.y - e.height / 2, c.edge - 5);
    } else {
      EXPECT_GE(e.y + e.height / 2, c.edge);
      EXPECT_LT(e.y + e.height / 2, c.edge + 5);
    }
    EXPECT_EQ(live_shots(), 0);
    // After the dash it moves back for 11 frames, then patrols again.
    Player.special = 0;
    const int16_t y = e.y;
    for (int i = 0; i < 11; ++i) frame();
    EXPECT_EQ(e.y, y + (c.up ? 55 : -55));
    EXPECT_TRUE(e.motion == EnemyDefine::kLeft || e.motion == EnemyDefine::kRight);
  }
}

TEST_F(FinalBoss, ItsDeathScoresAMillionAndClearsTheStageAfterItsExplosion) {
  SCORE = 0;
  clear = 0;
  EnemyDefine& e = boss(250, 72);
  e.hitpoint = 0;
  EnemyDie(e.ownslot);
  EXPECT_EQ(SCORE, 1000000);
  EXPECT_EQ(e.state, 4);
  int frames = 0;
  while (clear == 0 && frames < 200) {
    frame();
    ++frames;
  }
  EXPECT_EQ(clear, 30);
  EXPECT_GT(frames, 30);
}

TEST_F(FinalBoss, ItFiresSixSpreadsEvery70FramesAndKeepsOneChargedShotOut) {
  // Still entering far off to the right, so that no pose breaks the rhythm.
  boss(30000, 72);
  int spreads = 0, charged_frames = 0;
  for (int f = 0; f < 70; ++f) {
    const int before = shots(1);
    frame();
    if (shots(1) > before) {
      ++spreads;
      EXPECT_EQ(shots(1) - before, 3);
    }
    for (EnemyShotDefine& s : EnemyShot) {
      if (s.kind == 1) s.state = 0;
    }
    EXPECT_TRUE(shots(10) == 0 || shots(10) == 4);
    charged_frames += shots(10) == 4;
  }
  EXPECT_EQ(spreads, 6);
  EXPECT_GT(charged_frames, 30);
}

}  // namespace
