// The boss: arrival, jaws, gun, death and the end of the stage.
#include <vector>

#include "engine/collide.h"
#include "moves_world.h"

namespace {

class Boss : public test::Moves {
 protected:
  void SetUp() override {
    Moves::SetUp();
    ScrollSpeed = 0;
    SpriteTable.height[180] = 40;
    SpriteTable.width[180] = 60;
  }
  // The body as the script places it, with its gun and jaws.
  static EnemyDefine& boss(int16_t y) { return place(20, 250, y); }
  static void kill(EnemyDefine& e) {
    e.hitpoint = 0;
    EnemyDie(static_cast<int16_t>(&e - Enemy));
  }
};

TEST_F(Boss, ArrivesWithItsJawsDownTo72ThenRests) {
  EnemyDefine& body = boss(40);
  EnemyDefine& upper = Enemy[body.w2];
  EnemyDefine& lower = Enemy[body.w3];
  const int16_t upper_y = upper.y, lower_y = lower.y;
  frames(32);
  EXPECT_EQ(body.y, 72);
  EXPECT_EQ(upper.y, upper_y + 32);
  EXPECT_EQ(lower.y, lower_y + 32);
  EXPECT_EQ(body.w4, 0);
  frame();
  EXPECT_EQ(body.w4, 5);
  EXPECT_EQ(BossEnergy, 250);
}

TEST_F(Boss, GunSitsAtTheBodysFront) {
  EnemyDefine& body = boss(72);
  frame();
  const EnemyDefine& gun = Enemy[body.w1];
  EXPECT_EQ(gun.kind, 21);
  EXPECT_EQ(gun.x, body.x - body.width / 2);
  EXPECT_EQ(gun.y, body.y);
}

TEST_F(Boss, JawOutOfHitPointsIsBackInTheNextFrameWhileTheBodyLives) {
  EnemyDefine& body = boss(72);
  EnemyDefine& upper = Enemy[body.w2];
  frames(3);
  upper.w1 = 2;
  kill(upper);
  frame();
  EXPECT_EQ(upper.state, 1);
  EXPECT_EQ(upper.w1, 0);  // restarts closed
}

TEST_F(Boss, JawOpensAfter51FramesClosedAndTheBodyWaitsForBoth) {
  EnemyDefine& body = boss(72);
  EnemyDefine& upper = Enemy[body.w2];
  int opened_at = 0;
  for (int f = 1; f <= 60 && opened_at == 0; ++f) {
    frame();
    if (upper.w1 == 1) opened_at = f;
    EXPECT_EQ(body.w4 == 0 || body.w4 == 5, true);
  }
  EXPECT_EQ(opened_at, 52);  // after 51 frames closed
  // Open: 44 above the body for the upper jaw, 41 below for the lower one.
  while (upper.w1 != 2) frame();
  EXPECT_EQ(body.y - upper.y, 44);
  EXPECT_EQ(Enemy[body.w3].y - body.y, 41);
  EXPECT_EQ(Enemy[body.w3].w1, 2);
  frames(7);
  EXPECT_TRUE(body.w4 == 6 || body.w4 == 8);  // both open: it bites
}

TEST_F(Boss, JawsShootEvery22FramesAndFireTheBeamFromTheMouth) {
  EnemyDefine& body = boss(72);
  EnemyDefine& upper = Enemy[body.w2];
  frames(22);
  EXPECT_EQ(shots_of_kind(6), 2);  // one from each jaw
  frames(60);
  EXPECT_EQ(shots_of_kind(7), 2);
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.state != 1 || s.kind != 7 || s.owner != upper.ownslot) continue;
    EXPECT_EQ(s.ox, upper.x - upper.width / 2 - 32);
    EXPECT_EQ(s.oy, upper.y - 4);
  }
}

TEST_F(Boss, GunWithTheShipLevelKeepsItsAim) {
  EnemyDefine& body = boss(72);
  EnemyDefine& gun = Enemy[body.w1];
  Player.x = 30;
  Player.y = 72;
  frames(5);
  EXPECT_EQ(gun.w3, 2);
  EXPECT_EQ(gun.w2, 0);
}

TEST_F(Boss, GunTurnsUpToTheHighestAimAndFiresFromIt) {
  EnemyDefine& body = boss(72);
  EnemyDefine& gun = Enemy[body.w1];
  body.w4 = 1;  // keep the body still
  Player.x = 150;
  Player.y = 0;
  frame();
  EXPECT_EQ(gun.w3, 1);
  frame();
  EXPECT_EQ(gun.w3, 0);
  EXPECT_EQ(gun.w2, 1);
  EXPECT_EQ(gun.sprite, SpriteTable.sprite[170]);
  EXPECT_EQ(gun.w7, -10);
  EXPECT_EQ(gun.w8, -7);
  int frames_run = 0;
  while (shots_of_kind(12) == 0 && frames_run++ < 40) frame();
  EXPECT_EQ(gun.w4, 1);
  EXPECT_EQ(shots_of_kind(12), 1);
  EXPECT_EQ(shots_of_kind(13), 1);
  EXPECT_EQ(gun.sprite, SpriteTable.sprite[157]);
}

TEST_F(Boss, DeathSetsTheCountdownInItsTwentyFifthFrameWhereverItSinks) {
  struct Case {
    int16_t y, explosion_height;
  };
  // A low boss with small explosion frames sinks out of its bounds before
  // the countdown; one killed on its way in starts above them.
  for (Case c : {Case{72, 40}, Case{94, 16}, Case{-140, 16}}) {
    SetUp();
    for (int i = 0; i < 240; ++i) Explosion.height[i] = c.explosion_height;
    EnemyDefine& body = boss(c.y);
    frame();
    kill(body);
    std::vector<int> parts;
    for (int f = 1; f <= 25; ++f) {
      frame();
      if (f < 25) {
        EXPECT_EQ(clear, 0) << "y " << c.y << " frame " << f;
      }
      for (const EnemyDefine& e : Enemy) {
        if (f == 1 && e.state != 0 && (e.kind == 14 || e.kind == 15 || e.kind == 21)) {
          EXPECT_EQ(e.state, 4);
        }
      }
    }
    EXPECT_EQ(clear, 50) << "y " << c.y;
  }
}

TEST_F(Boss, BodyIsFreedInTheThirtyFourthFrameOfItsDeath) {
  EnemyDefine& body = boss(20);
  frame();
  const int16_t energy = BossEnergy;
  kill(body);
  frames(33);
  EXPECT_EQ(body.state, 4);
  frame();
  EXPECT_EQ(body.state, 0);
  EXPECT_EQ(BossEnergy, energy);  // the bar keeps the last alive frame
}

TEST_F(Boss, GunWithAClearedOwnerWordLeavesSlotZeroAlone) {
  EnemyDefine& wreck = place(3, 100, 60);  // slot 0, dying
  wreck.state = 4;
  EnemyDefine& body = boss(72);
  EnemyDefine& gun = Enemy[body.w1];
  frame();
  kill(gun);  // its body word reads 0 now
  const int16_t y = gun.y;
  frame();
  EXPECT_EQ(gun.y, y);
  EXPECT_EQ(wreck.kind, 3);
}

TEST_F(Boss, GunSinksWithTheDyingBody) {
  EnemyDefine& body = boss(72);
  EnemyDefine& gun = Enemy[body.w1];
  frame();
  kill(body);
  frame();  // the body puts its parts into their death
  const int16_t y = gun.y;
  frame();
  EXPECT_EQ(gun.y, y + 4);
}

TEST_F(Boss, JawStillDyingWhenTheBodyIsGoneComesBack) {
  EnemyDefine& body = boss(72);
  EnemyDefine& lower = Enemy[body.w3];
  frame();
  kill(body);
  frames(2);
  ASSERT_EQ(lower.state, 4);
  body.state = 0;
  frame();
  EXPECT_EQ(lower.state, 1);
}

}  // namespace
