// Stage 1's collision passes: ramming, shots against the background and the
// ships, the ground test, and its walls.
#include "engine/collide.h"

#include "engine/keys.h"
#include "engine/player.h"
#include "stage1_world.h"

namespace {

using Collide = test::Stage1;

// The enemy's loss fixes the order of the exchange as well as its size: 6 of its 50 points fits
// 120 / 20, while the 115 left after the ship's own loss of 5 would give 115 / 20 = 5 and leave
// the enemy at 45.
TEST_F(Collide, RammingHitsTheEnemyFirstWithTheShipsEnergyAndPassesOverRocks) {
  Player.x = 100;
  Player.y = 60;
  Player.energy = 120;
  EnemyDefine& e = spawn(0, 0, 100, 60);
  e.hitpoint = 50;
  paint_rect(90, 50, 20, 20, 200);
  Collide2();
  EXPECT_EQ(e.hitpoint, 44);
  EXPECT_EQ(Player.energy, 115);
  for (int16_t kind : {3, 4, 8}) {
    // The loop never sets the ship's energy, so the 130 expected below is the value reset()
    // leaves; position and paint are gone too and must be set again for each kind.
    reset();
    Player.x = 100;
    Player.y = 60;
    paint_rect(90, 50, 20, 20, 200);
    EnemyDefine& r = spawn(0, kind, 100, 60);
    const int16_t hp = r.hitpoint;
    Collide2();
    EXPECT_EQ(r.hitpoint, hp) << kind;
    EXPECT_EQ(Player.energy, 130) << kind;
  }
}

TEST_F(Collide, AGroundPieceWithoutGroundUnderItExplodesWithoutScore) {
  struct Case {
    int16_t kind;
    int ground_y;
    int16_t state;
  };
  // Sprites are 10 high: the probe is 15 below the centre, 15 above for kind 10.
  const Case cases[] = {{9, 75, 1}, {9, 90, 4}, {11, 75, 1}, {12, 90, 4}, {10, 45, 1}, {10, 75, 4}, {1, 90, 1}};
  // The ground is one pixel row, so only an exact probe finds it. From a centre at 60 the probe
  // falls on 60 + 15 = 75, or on 60 - 15 = 45 for kind 10, which therefore explodes with ground at
  // 75. Kind 1 is no ground piece and survives without any.
  for (const Case& c : cases) {
    reset();
    paint_rect(0, c.ground_y, 320, 1, 84);
    EnemyDefine& e = spawn(0, c.kind, 100, 60);
    SCORE = 0;
    Collide9();
    EXPECT_EQ(e.state, c.state) << c.kind << " " << c.ground_y;
    EXPECT_EQ(SCORE, 0);
  }
}

TEST_F(Collide, TerrainStopsEnemyShotsAndTheHeavyBeamsProbeTwoPoints) {
  struct Case {
    int16_t kind;
    int px, py;  // the painted point, from the shot's top-left corner
    int16_t state;
  };
  // Kind 1 stops for a pixel at (2, 2) but not at (3, 3), so single points are tested and not the
  // whole box. Kind 7 flies on through the same (2, 2).
  const Case cases[] = {{1, 2, 2, 2}, {1, 3, 3, 1}, {3, 2, 6, 2}, {11, 2, 11, 2}, {10, 8, 3, 2}, {7, 2, 2, 1}};
  for (const Case& c : cases) {
    reset();
    EnemyShotDefine& s = EnemyShot[0];
    s.state = 1;
    s.kind = c.kind;
    s.x = 100;
    s.y = 60;
    s.width = 20;
    s.height = 14;
    // The shot's position is its centre, so half of 20 by 14 is taken off to reach the corner: (2,
    // 2) lands on 92, 55.
    paint(100 - 10 + c.px, 60 - 7 + c.py, 100);
    Collide3();
    EXPECT_EQ(s.state, c.state) << c.kind;
  }
}

TEST_F(Collide, AnEnemyShotOnTheShipHurtsItAndEndsInItsHitState) {
  Player.x = 100;
  Player.y = 60;
  Player.width = 32;
  Player.height = 16;
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 1;
  s.kind = 10;  // the engine's ground burst would send a beam to state 3
  s.x = 100;
  s.y = 60;
  s.width = 20;
  s.height = 6;
  s.damage = 20;
  paint_rect(80, 50, 40, 20, 20);
  Collide5();
  EXPECT_EQ(s.state, 2);
  EXPECT_EQ(Player.energy, 110);
}

// The ship's right edge starts at 100 + 14 = 114, six pixels short of the block at 120. Ten frames
// of holding right must carry its centre past 120 through colour 100, but leave it below 110
// against colour 90.
TEST_F(Collide, WallsOfTheHigherTerrainColoursDoNotStopTheShip) {
  Player.form = 1;
  Player.x = 100;
  Player.y = 60;
  Player.width = 28;
  Player.height = 22;
  paint_rect(120, 40, 20, 40, 100);  // terrain, not a wall
  hold(kRight);
  for (int f = 0; f < 10; ++f) PlayerMove();
  EXPECT_GT(Player.x, 120);
  reset();
  Player.form = 1;
  Player.x = 100;
  Player.y = 60;
  Player.width = 28;
  Player.height = 22;
  paint_rect(120, 40, 20, 40, 90);  // a wall
  hold(kRight);
  for (int f = 0; f < 10; ++f) PlayerMove();
  EXPECT_LT(Player.x, 110);
}

// The shot ends for both kinds. What differs is the damage: kind 9 loses the shot's power of 2,
// kind 3 loses nothing, so terrain must not cancel the enemy test of that same pass.
TEST_F(Collide, AShotStoppedByTerrainStillHitsTheEnemyThereButNotTheRock) {
  for (int16_t kind : {9, 3}) {
    reset();
    EnemyDefine& e = spawn(0, kind, 110, 60);
    const int16_t hp = e.hitpoint;
    PlayerShotDefine& s = PlayerShot[0];
    s.state = 1;
    s.kind = 1;
    s.x = 100;
    s.y = 60;
    s.power = 2;
    paint(112, 60, 100);  // terrain under the shot's front probe, inside the enemy's box
    Collide1();
    EXPECT_EQ(e.hitpoint, kind == 3 ? hp : hp - 2) << kind;
    EXPECT_NE(s.state, 1) << kind;
  }
}

TEST_F(Collide, PlayerShotsStopOnTerrainUpToTheWallsOnly) {
  struct Case {
    uint8_t colour;
    int16_t kind;
    int16_t state_after;
  };
  // Colours 70 and 90 stop a shot, 100 and 111 let it through. A stopped main shot goes to state 2
  // and a stopped missile to state 3, so the end state depends on the kind.
  const Case cases[] = {{70, 1, 2}, {90, 1, 2}, {100, 1, 1}, {111, 1, 1}, {90, 2, 3}, {100, 2, 1}};
  for (const Case& c : cases) {
    reset();
    PlayerShotDefine& s = PlayerShot[0];
    s.state = 1;
    s.kind = c.kind;
    s.x = 100;
    s.y = 60;
    s.width = 12;
    s.power = 1;
    paint(108, 60, c.colour);  // under the main shot's back probe
    paint(100, 60, c.colour);  // under the missile's centre
    Collide1();
    EXPECT_EQ(s.state, c.state_after) << int{c.colour} << " kind " << c.kind;
  }
}

}  // namespace
