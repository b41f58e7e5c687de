// Stage 2's enemy shots, its attack routines and its collision passes.
#include <algorithm>

#include "engine/collide.h"
#include "stage2/beam_volume.h"
#include "stage2/enemies.h"
#include "stage5/world.h"

namespace {

using Shots = test::World;

// Uses slot 0 alone and leaves ownslot unset, so the beam tests, where a shot must find its
// emitter again, set it themselves.
EnemyDefine& enemy(int16_t kind, int16_t x, int16_t y) {
  EnemyDefine& e = Enemy[0];
  e.state = 1;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.Init();
  return e;
}

int flying() {
  int n = 0;
  for (const EnemyShotDefine& s : EnemyShot) n += s.state != 0;
  return n;
}

void ship_at(int16_t x, int16_t y) {
  Player.x = x;
  Player.y = y;
  Player.width = 32;
  Player.height = 16;
}

TEST_F(Shots, AnAimedShotWhoseAimHasNoLengthIsNotFired) {
  // The ship is placed so that the aim point, 94 + 6 and 44 + 6, falls exactly on the enemy at
  // (100, 50). Such an aim has no direction to scale to a speed. The second call, with 1 as its
  // last argument, fires from the same spot.
  ship_at(94, 44);
  EnemyDefine& e = enemy(4, 100, 50);
  e.AttackStage1_3(0, 0);  // aimed from (100, 50) at the ship plus (6, 6)
  EXPECT_EQ(flying(), 0);
  e.AttackStage1_3(0, 1);
  EXPECT_EQ(flying(), 1);
  EXPECT_EQ(EnemyShot[0].kind, 3);
  EXPECT_EQ(EnemyShot[0].damage, 14);
}

TEST_F(Shots, AHomingShotOnTheShipsCentreIsFreedAtOnce) {
  ship_at(100, 60);
  EnemyDefine& e = enemy(16, 50, 60);
  e.AttackStage1_2(0, 0, 40);
  EnemyShotDefine& s = EnemyShot[0];
  ASSERT_EQ(s.state, 1);
  EXPECT_EQ(s.param, 40);
  s.x = 100;
  s.y = 60;
  s.Move(Player);
  EXPECT_EQ(s.state, 0);
}

TEST_F(Shots, APlainShotAtTheTopEdgeDriftsOffUpward) {
  EnemyDefine& e = enemy(22, 200, 10);
  // The shot starts at 10 - 10 = 0, right on the edge, with velocity (-2, -3). The first move
  // applies the -2 across but rises by 1 instead of 3.
  e.AttackStage1_8(0, -10, -2, -3);
  EnemyShotDefine& s = EnemyShot[0];
  s.Move(Player);
  EXPECT_EQ(s.x, 198);
  EXPECT_EQ(s.y, -1) << "at 0 it no longer follows its velocity";
  s.Move(Player);
  EXPECT_EQ(s.y, -2);
}

TEST_F(Shots, ABeamEndsInTheFrameItsEmitterStartsDying) {
  EnemyDefine& e = enemy(9, 200, 120);
  // The beam looks up its emitter through this number on each move, which is how it notices
  // EnemyDie without being told.
  e.ownslot = 0;
  e.AttackStage1_7(2, -27, 0);
  EnemyShotDefine& b = EnemyShot[0];
  EXPECT_EQ(b.y, 93);
  b.Move(Player);
  EXPECT_EQ(b.state, 1);
  e.hitpoint = 0;
  EnemyDie(0);
  b.Move(Player);
  EXPECT_EQ(b.state, 0);
}

TEST_F(Shots, ABeamFromTheCeilingIsDrawnBottomUpAndLasts39Frames) {
  EnemyDefine& e = enemy(19, 200, 20);
  e.ownslot = 0;
  // Keeps the scroll from carrying the beam along, so that only its own lifetime can end it.
  ScrollSpeed = 0;
  e.AttackStage1_7(2, 27, 1);
  EnemyShotDefine& b = EnemyShot[0];
  EXPECT_EQ(b.kind, 8);
  int frames = 0;
  // The limit of 100 ends the loop if the beam does not. The move that frees it is counted too, so
  // it is alive after 38 moves and gone after the 39th.
  while (b.state != 0 && frames < 100) {
    b.Move(Player);
    ++frames;
    if (b.state != 0) {
      EXPECT_EQ(b.flip, 1);
    }
  }
  EXPECT_EQ(frames, 39);
}

TEST_F(Shots, BombArcsOneAndThreeAreTheSame) {
  int16_t ys[4][30] = {};
  for (int16_t v = 0; v < 4; ++v) {
    reset();
    EnemyDefine& e = enemy(0, 200, 100);
    e.AttackStage1_4(0, 0);
    EnemyShotDefine& s = EnemyShot[0];
    ASSERT_EQ(s.kind, 4);
    // Replaces the arc the attack chose, so that each of the four is tested in turn from the same
    // start.
    s.param = v;
    for (int f = 0; f < 30; ++f) {
      s.Move(Player);
      ys[v][f] = s.y;
    }
  }
  for (int f = 0; f < 30; ++f) EXPECT_EQ(ys[1][f], ys[3][f]) << f;
  EXPECT_EQ(ys[0][0], 100 - 13);
  EXPECT_EQ(ys[2][0], 100 - 6);
}

TEST_F(Shots, ABeamOnTheShipHurtsItEveryFrame) {
  ship_at(100, 60);
  EnemyShotDefine& b = EnemyShot[0];
  b = EnemyShotDefine{};
  b.state = 1;
  b.kind = 7;
  b.x = 100;
  b.y = 60;
  b.width = 8;
  b.height = 44;
  b.damage = 2;
  Collide5();
  // The ship starts with 130. The beam takes its damage of 2 at each pass and stays in state 1,
  // where 126 after the second pass shows that nothing protects the ship between hits.
  EXPECT_EQ(Player.energy, 128);
  EXPECT_EQ(b.state, 1);
  Collide5();
  EXPECT_EQ(Player.energy, 126);
}

TEST_F(Shots, ShotKindsByTheirProbesAgainstTheShip) {
  struct Case {
    int16_t kind, state;
    bool hurts;
  };
  // The last case is a bomb that has already burst: state 3 hurts as well. Kinds 9, 10 and 13 lie
  // over the ship in the same way and do no harm.
  const Case cases[] = {{1, 1, true}, {3, 1, true}, {6, 1, true}, {9, 1, false}, {10, 1, false}, {13, 1, false}, {4, 3, true}};
  for (const Case& c : cases) {
    reset();
    ship_at(100, 60);
    // Covers just the ship's 32 by 16 box around (100, 60), because these shots are tested against
    // the colours on the screen and not only against positions.
    paint_rect(84, 52, 32, 16, 20);  // the ship's colours
    EnemyShotDefine& s = EnemyShot[0];
    s.state = c.state;
    s.kind = c.kind;
    s.x = 100;
    s.y = 60;
    s.width = s.height = 8;
    s.damage = 10;
    Collide5();
    EXPECT_EQ(Player.energy < 130, c.hurts) << c.kind;
  }
}

TEST_F(Shots, TerrainEndsShotsBurstsBombsAndLetsBeamsThrough) {
  struct Case {
    int16_t kind;
    int16_t state_after;
  };
  // Plain shots go to their ending state 2 and the bomb to its burst, state 3, while the beams of
  // kinds 7 and 8 stay in flight.
  const Case cases[] = {{1, 2}, {3, 2}, {6, 2}, {4, 3}, {7, 1}, {8, 1}};
  for (const Case& c : cases) {
    reset();
    paint_rect(0, 40, 320, 40, 70);  // sand, terrain to shots
    EnemyShotDefine& s = EnemyShot[0];
    s.state = 1;
    s.kind = c.kind;
    s.x = 100;
    s.y = 60;
    s.width = s.height = 8;
    Collide3();
    EXPECT_EQ(s.state, c.state_after) << c.kind;
  }
}

TEST_F(Shots, ABeamOnTheSecondShipDrainsItEveryFrame) {
  SecondPlayer.state = 1;
  SecondPlayer.x = 100;
  SecondPlayer.y = 60;
  SecondPlayer.width = 16;
  SecondPlayer.height = 8;
  const int16_t energy = SecondPlayer.energy;
  paint_rect(92, 56, 16, 8, 20);
  EnemyShotDefine& b = EnemyShot[0];
  b.state = 1;
  b.kind = 8;
  b.x = 100;
  b.y = 60;
  b.width = 8;
  b.height = 44;
  b.damage = 2;
  Collide5_2();
  Collide5_2();
  // Two passes at 2 each. As with the first ship, the beam is not used up by the hit.
  EXPECT_EQ(SecondPlayer.energy, energy - 4);
  EXPECT_EQ(b.state, 1);
}

TEST_F(Shots, RammingCostsFiveEnergyAndGaugesByTheEnemysHitPoints) {
  struct Case {
    int16_t hp;
    int most;
  };
  // The gauge loss varies from round to round, so the worst of 20 rounds is held against an upper
  // limit: 6 for an enemy with 35 hit points, 4 for one with 30.
  for (const Case c : {Case{35, 6}, Case{30, 4}}) {
    int worst = 0;
    for (int round = 0; round < 20; ++round) {
      reset();
      ship_at(100, 60);
      Player.part1 = Player.part2 = Player.part3 = 22;
      EnemyDefine& e = enemy(3, 100, 60);
      e.width = e.height = 20;
      e.hitpoint = c.hp;
      paint_rect(80, 40, 40, 40, 200);  // the enemy's colours under the ship
      Collide2();
      EXPECT_EQ(Player.energy, 125);
      // The enemy's loss comes from the ship's energy before the crash: 130 / 20 is 6 in whole
      // numbers, so 35 becomes 29.
      EXPECT_EQ(e.hitpoint, c.hp - 130 / 20);
      for (int16_t g : {Player.part1, Player.part2, Player.part3}) worst = std::max(worst, 22 - g);
    }
    EXPECT_LE(worst, c.most) << c.hp;
  }
}

}  // namespace

namespace {

TEST(BeamSound, TheArmsSoundLeansToTheShipsSide) {
  struct Case {
    int16_t x, left, right;
  };
  // The pairs sit on both sides of each change of volume. The table is a mirror image about the
  // middle: 6 and 1 at the far left become 1 and 6 at the far right, and from 140 to 180 both
  // sides are at 7.
  const Case cases[] = {{0, 6, 1}, {59, 6, 1}, {61, 7, 0}, {139, 7, 0}, {140, 7, 7}, {180, 7, 7},
                        {181, 0, 7}, {259, 0, 7}, {260, 1, 6}, {319, 1, 6}};
  for (const Case& c : cases) {
    const Volumes v = BeamVolumes(c.x);
    EXPECT_EQ(v.left, c.left) << c.x;
    EXPECT_EQ(v.right, c.right) << c.x;
  }
}

}  // namespace
