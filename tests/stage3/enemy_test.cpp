// Stage 3's enemies: darts, divers, hatches, blocks, crawlers and the arms.
#include "engine/collide.h"
#include "stage3/enemies.h"
#include "stage5/world.h"

namespace {

using Enemies = test::World;

EnemyDefine& spawn(int16_t x, int16_t y, int16_t kind) { return Enemy[stage3::_SetEnemy(x, y, kind)]; }

TEST_F(Enemies, AScriptedDartWaits41FramesThenDashesAtSpeed5) {
  Player.x = 100;
  Player.y = 72;
  EnemyDefine& d = spawn(340, 72, 10);
  d.MoveStage1_11();
  EXPECT_EQ(d.w1, 1) << "outside the edge at once";
  for (int f = 0; f < 41; ++f) d.MoveStage1_11();
  EXPECT_EQ(d.x, 340);
  d.MoveStage1_11();
  EXPECT_FLOAT_EQ(d.vx, -5.0f);
  EXPECT_FLOAT_EQ(d.vy, 0.0f);
}

TEST_F(Enemies, ADiverHitOnTheShipsCentreHasNoWayToGo) {
  EnemyDefine& d = spawn(100, 70, 6);
  Player.x = 100;
  Player.y = 70;
  ScrollSpeed = 0;
  d.hitpoint = 3;
  d.MoveStage1_7();
  EXPECT_EQ(d.w1, 1);
  EXPECT_EQ(d.vx, 0);
  EXPECT_EQ(d.vy, 0);
}

TEST_F(Enemies, AHatchFiresOnceACycle) {
  ScrollSpeed = 0;
  EnemyDefine& h = spawn(160, 130, 1);
  int fired_at = -1, shots = 0;
  for (int f = 0; f < 60; ++f) {
    h.MoveStage1_2();
    int n = 0;
    for (const EnemyShotDefine& s : EnemyShot) n += s.state != 0;
    if (n > shots && fired_at < 0) fired_at = f;
    shots = n;
  }
  EXPECT_EQ(fired_at, 21 + 8 - 1) << "21 frames shut, 8 opening";
  EXPECT_EQ(shots, 7) << "one seven-way fan in 60 frames";
}

TEST_F(Enemies, ABlockShowsDamageOnlyBetween10And3) {
  struct Case {
    int16_t hp;
    int frame;
  };
  for (const Case c : {Case{10, 60}, Case{8, 61}, Case{5, 62}, Case{3, 63}}) {
    reset();
    EnemyDefine& b = spawn(160, 70, 5);
    b.hitpoint = c.hp;
    b.MoveStage1_6();
    EXPECT_EQ(b.sprite, SpriteTable.sprite[c.frame]) << c.hp;
  }
}

TEST_F(Enemies, AHurtCrawlerFallsUntilItStandsOnIce) {
  ScrollSpeed = 0;
  paint_rect(0, 100, 320, 10, 85);
  EnemyDefine& c = spawn(160, 60, 7);
  c.hitpoint = 2;
  for (int f = 0; f < 80; ++f) c.MoveStage1_8();
  EXPECT_EQ(c.y + c.height / 2, 100);
}

TEST_F(Enemies, ArmSegmentsOutliveTheirHitPoints) {
  EnemyDefine& s = spawn(100, 70, 11);
  s.hitpoint = -5;
  EnemyDie(static_cast<int16_t>(&s - Enemy));
  EXPECT_EQ(s.state, 1);
  EXPECT_EQ(s.hitpoint, 0);
}

TEST_F(Enemies, TheWideBeamWaitsForBothLaunchers) {
  EnemyDefine& body = spawn(250, 72, 20);
  body.w1 = 1;
  body.w5 = 0;
  body.w6 = 0;
  auto beams = [] {
    int n = 0;
    for (const EnemyShotDefine& s : EnemyShot) n += s.state != 0 && s.kind == 9;
    return n;
  };
  for (int f = 0; f < 300; ++f) body.MoveStage1_Boss();
  EXPECT_EQ(beams(), 0);
  for (EnemyDefine& e : Enemy) {
    if (e.kind == 21 || e.kind == 22) e.state = 0;
  }
  body.MoveStage1_Boss();
  EXPECT_EQ(beams(), 1) << "at once when the last launcher is gone";
}

TEST_F(Enemies, TheBodysDeathTakesTheGroupAndClearsTheStage) {
  EnemyDefine& body = spawn(250, 72, 20);
  body.hitpoint = 0;
  EnemyDie(static_cast<int16_t>(&body - Enemy));
  EXPECT_EQ(SCORE, 25432);
  body.MoveStage1_Boss();
  for (const EnemyDefine& e : Enemy) {
    if (&e != &body && e.kind >= 11 && e.kind <= 22 && e.state != 0) {
      EXPECT_EQ(e.state, 4) << e.kind;
    }
  }
  int frames = 1;
  while (clear == 0 && body.state == 4 && frames < 200) {
    body.MoveStage1_Boss();
    ++frames;
  }
  EXPECT_EQ(clear, 20);
  EXPECT_EQ(body.w1, 10);
}

TEST_F(Enemies, ALowerMountTakesOnlyItsOwnArm) {
  spawn(250, 72, 20);
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    if (Enemy[i].kind == 14) {
      Enemy[i].hitpoint = 0;
      EnemyDie(i);
      Enemy[i].MoveStage1_15();
    }
  }
  for (const EnemyDefine& e : Enemy) {
    if (e.kind == 11 || e.kind == 12) {
      EXPECT_EQ(e.state, e.kind == 12 ? 4 : 1);
    }
  }
}

TEST_F(Enemies, ACarriersWaveIsTruncatedWithItsFraction) {
  // y = trunc(w3 + 80 sin(5 w2 degrees) / 4): below the base line the fraction
  // takes the carrier one pixel further down the screen's top.
  struct Case {
    int16_t w2;
    int16_t y;
  };
  for (const Case c : {Case{2, 103}, Case{38, 96}, Case{46, 84}, Case{54, 80}}) {
    reset();
    EnemyDefine& k = spawn(160, 100, 4);
    k.w2 = c.w2;
    k.MoveStage1_5();
    EXPECT_EQ(k.y, c.y) << c.w2;
  }
}

TEST_F(Enemies, ADartWaitsStandingStillAndStaysWhenTheShipIsOnIt) {
  ScrollSpeed = 0;
  EnemyDefine& d = spawn(25, 72, 10);
  d.vx = -10.0f;
  d.MoveStage1_11();
  ASSERT_EQ(d.w1, 1);
  Player.x = d.x;
  Player.y = d.y;
  for (int f = 0; f < 43; ++f) d.MoveStage1_11();
  EXPECT_EQ(d.w1, 3);
  EXPECT_EQ(d.vx, 0.0f);
  EXPECT_EQ(d.x, 15);
}

}  // namespace
