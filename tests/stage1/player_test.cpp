// Stage 1's ship: its beam, shot, missile, gauges and form-2 targets.
#include "engine/player.h"

#include "engine/keys.h"
#include "engine/weapons.h"
#include "stage1_world.h"

namespace {

using Ship = test::Stage1;

// Sets the size along with the position because the expected values depend on it, such as the
// beam's start a quarter of the width (7) further right.
void place(PlayerDefine& p, int16_t x, int16_t y) {
  p.x = x;
  p.y = y;
  p.width = 28;
  p.height = 22;
}

TEST_F(Ship, ThePsychoBeamHasSixSegmentsAndThrowsTheShipBackToTwenty) {
  place(Player, 50, 60);
  Player.special = 2;
  ASSERT_EQ(Player.SecondAttack(), 1);
  int segments = 0;
  // The range has seven slots, but only six of them may be in use.
  for (int i = 32; i <= 38; ++i) segments += PlayerShot[i].state != 0;
  EXPECT_EQ(segments, 6);
  EXPECT_EQ(PlayerShot[32].x, 50 + PSX(0, 0) + 28 / 4);
  // Setting the counter by hand jumps to the frame that throws the ship back, without playing the
  // beam up to it.
  PlayerShot[32].counter = 14;
  Player.AttackCommon();
  EXPECT_EQ(Player.x, 20);
  place(Player, 60, 60);
  PlayerShot[32].counter = 14;
  Player.AttackCommon();
  // From 60 the throw is 33 pixels. The same throw from 50 would end at 17, but the check above
  // wants 20, the left limit.
  EXPECT_EQ(Player.x, 27);
}

TEST_F(Ship, TheMainShotHitsHarderAtEachShotLevel) {
  for (int16_t level : {0, 1, 2}) {
    // Empties the shot slots, so that each level's shot lands in slot 0 again.
    reset();
    place(Player, 100, 60);
    Player.shotlevel = level;
    Player.FirstAttack(0, 0);
    EXPECT_EQ(PlayerShot[0].power, level + 1) << level;
  }
}

TEST_F(Ship, TheSplitMissileFliesWithAnEmptyGaugeAndWaitsAFrame) {
  place(Player, 100, 60);
  Player.part2 = 0;
  Player.MissileAttack2(120, 60);
  PlayerShotDefine& m = PlayerShot[15];
  // 255 is the waiting state. The first Move only turns it into 1, and x must not change until a
  // later one.
  EXPECT_EQ(m.state, 255);
  const int16_t x = m.x;
  m.Move();
  EXPECT_EQ(m.state, 1);
  EXPECT_EQ(m.x, x);
}

TEST_F(Ship, AGaugeBroughtToZeroShowsItsMessageOnce) {
  int16_t flags[3] = {0, 0, 0};
  Player.part2 = 0;
  PlayerPart(flags[0], flags[1], flags[2]);
  EXPECT_EQ(MESSAGE, 1);
  // Cleared by hand, so that a second message would show. Both calls get the same three flags.
  MESSAGE = 0;
  PlayerPart(flags[0], flags[1], flags[2]);
  EXPECT_EQ(MESSAGE, 0);
}

TEST_F(Ship, FormTwoNeverTargetsTheRockButTheBossAndItsTurrets) {
  Player.form = 1;
  place(Player, 40, 60);
  spawn(0, 3, 200, 60);
  hold(kAlt);
  Player.Attack2();
  EXPECT_EQ(Player.laserflag, 0);
  int up = 0, down = 0;
  // Slots 45 to 51 hold the arms. With only a rock on screen an arm's target must be 255, meaning
  // none, and the sign of ty tells the upward arm from the downward one.
  for (int i = 45; i <= 51; ++i) {
    if (PlayerShot[i].state != 1) continue;
    EXPECT_EQ(PlayerShot[i].target, 255);
    (PlayerShot[i].ty < 0 ? up : down) += 1;
  }
  EXPECT_EQ(up, 1);
  EXPECT_EQ(down, 1);
  reset();
  Player.form = 1;
  place(Player, 40, 60);
  spawn(0, 21, 400, 60);  // off screen: no lock, but an arm
  spawn(1, 20, 200, 60);
  hold(kAlt);
  Player.Attack2();
  EXPECT_EQ(Player.laserflag, 1);
  // The target is a slot number in Enemy. It must be the boss in slot 1, although the turret in
  // slot 0 comes first, because that one is off screen.
  EXPECT_EQ(PlayerShot2Table.target, 1);
}

TEST_F(Ship, TheEnergyMoveFlashesFiveFrames) {
  place(Player, 100, 60);
  Player.energy = 50;
  Player.special = 6;
  ASSERT_EQ(Player.SecondAttack(), 1);
  EXPECT_EQ(Player.energy, 100);
  // The flash is a count of frames still to show, set in the same call that raises the energy from
  // 50 to 100.
  EXPECT_EQ(Player.flash, 5);
}

}  // namespace
