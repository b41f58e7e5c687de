// Stage 4's collision passes: ramming, the lasers that are never used up,
// the second ship, and the shots the player can shoot down.
#include "engine/collide.h"
#include "engine/keys.h"
#include "stage5/moves_world.h"

namespace {

class StageFourCollide : public test::Moves {
 protected:
  void SetUp() override {
    Moves::SetUp();
    ScrollSpeed = 8;
    Player.x = 100;
    Player.y = 60;
  }
  // A flying enemy shot in record 0.
  static EnemyShotDefine& shot(int16_t kind, int16_t x, int16_t w, int16_t h, int16_t damage) {
    EnemyShotDefine& s = EnemyShot[0];
    s.state = 1;
    s.kind = kind;
    s.x = x;
    s.y = 60;
    s.width = w;
    s.height = h;
    s.damage = damage;
    return s;
  }
  // A flying player shot in record 0 at (100, 60).
  static PlayerShotDefine& player_shot(int16_t kind, int16_t w, int16_t h) {
    PlayerShotDefine& p = PlayerShot[0];
    p.state = 1;
    p.kind = kind;
    p.x = 100;
    p.y = 60;
    p.width = w;
    p.height = h;
    return p;
  }
};

TEST_F(StageFourCollide, RammingCostsTheEnemyAFifthOfTheShipsEnergyTwentiethAndTheShipFive) {
  struct Case {
    int16_t hp;
    int gauge_max;
  };
  for (Case c : {Case{50, 9}, Case{20, 4}}) {
    for (int run = 0; run < 20; ++run) {
      reset();
      Player.x = 100;
      Player.y = 60;
      Player.width = 32;
      Player.height = 16;
      EnemyDefine& e = place(2, 100, 60);
      e.hitpoint = c.hp;
      paint_rect(90, 50, 20, 20, 200);
      Collide2();
      EXPECT_EQ(e.hitpoint, c.hp - 6);
      EXPECT_EQ(Player.energy, 125);
      for (int16_t g : {Player.part1, Player.part2, Player.part3}) {
        EXPECT_LE(22 - g, c.gauge_max) << c.hp;
        EXPECT_GE(22 - g, 0);
      }
    }
  }
}

TEST_F(StageFourCollide, LasersHurtOnEveryFrameTheyOverlapAndFlyOn) {
  for (int16_t kind : {11, 12, 7}) {
    reset();
    Player.x = 100;
    Player.y = 60;
    Player.width = 32;
    Player.height = 16;
    EnemyShotDefine& s = shot(kind, 100, 24, 4, 2);
    for (int f = 0; f < 3; ++f) Collide5();
    EXPECT_EQ(Player.energy, 130 - 3 * 2) << kind;
    EXPECT_EQ(s.state, 1) << kind;
  }
}

TEST_F(StageFourCollide, TheSecondShipTakesLasersWithoutUsingThemUp) {
  struct Case {
    int16_t kind, state_after;
  };
  for (Case c : {Case{11, 1}, Case{12, 1}, Case{7, 1}, Case{10, 3}, Case{4, 3}, Case{1, 2}}) {
    reset();
    SecondPlayer.state = 1;
    SecondPlayer.x = 100;
    SecondPlayer.y = 60;
    SecondPlayer.width = 20;
    SecondPlayer.height = 10;
    paint_rect(90, 55, 20, 10, 20);
    EnemyShotDefine& s = shot(c.kind, 100, 6, 6, 4);
    Collide5_2();
    EXPECT_EQ(s.state, c.state_after) << c.kind;
    EXPECT_EQ(SecondPlayer.energy, 16) << c.kind;
  }
}

TEST_F(StageFourCollide, MissilesAndCrawlerShotsCanBeShotDown) {
  struct Case {
    int16_t kind;
    bool down;
  };
  for (Case c : {Case{2, true}, Case{6, true}, Case{1, false}, Case{7, false}}) {
    reset();
    PlayerShotDefine& p = player_shot(1, 8, 4);
    EnemyShotDefine& s = shot(c.kind, 102, 6, 6, 0);
    Collide9();
    EXPECT_EQ(s.state, c.down ? 2 : 1) << c.kind;
    EXPECT_EQ(p.state, c.down ? 2 : 1) << c.kind;
  }
}

// Open space has no terrain: an arm's probes stop on no colour but an enemy's.
TEST_F(StageFourCollide, ArmsFlyOnOverEveryColourButAnEnemys) {
  for (uint8_t colour : {20, 64, 100, 111}) {
    reset();
    paint_rect(95, 55, 10, 10, colour);
    PlayerShotDefine& arm = player_shot(14, 8, 8);
    Collide1();
    EXPECT_EQ(arm.state, 1) << int(colour);
  }
}

TEST_F(StageFourCollide, TheShipFliesThroughEveryColourAndTransformsAnywhere) {
  Player.width = 32;
  Player.height = 16;
  paint_rect(0, 0, 320, 143, 90);  // what would be walls elsewhere
  hold(kRight);
  Player.Move1();
  EXPECT_EQ(Player.x, 100 + Player.speed);
  Player.form = 1;
  Player.psychoenergy = 15;
  Player.special = 5;
  EXPECT_EQ(Player.SecondAttack(), 1);
  EXPECT_EQ(MESSAGE, 0);
}

}  // namespace

namespace {

TEST_F(StageFourCollide, TheFormTwoLaserAndArmsLockOnToTheBoss) {
  EnemyDefine& boss = place(20, 250, 60);
  Player.form = 1;
  hold(kAlt);
  Player.Attack2();
  EXPECT_EQ(Player.laserflag, 1);
  EXPECT_EQ(PlayerShot2Table.target, boss.ownslot);
  int arms_at_boss = 0;
  for (const PlayerShotDefine& s : PlayerShot) arms_at_boss += s.state == 1 && s.kind == 14 && s.target == boss.ownslot;
  EXPECT_EQ(arms_at_boss, 1);
}

}  // namespace
