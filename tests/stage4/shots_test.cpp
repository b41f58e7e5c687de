// Stage 4's attack routines and its shots in flight.
#include "stage5/moves_world.h"

namespace {

class StageFourShots : public test::Moves {
 protected:
  // Searches in slot order and gives nullptr if no shot of the kind is in use, so callers check
  // the result before using it.
  static EnemyShotDefine* first(int16_t kind) {
    for (EnemyShotDefine& s : EnemyShot) {
      if (s.state != 0 && s.kind == kind) return &s;
    }
    return nullptr;
  }
  // Moves the shots without running the enemies, so an `ox` or `oy` set by a test is not
  // overwritten by the owner.
  static void move_shots(int n = 1) {
    for (int i = 0; i < n; ++i) {
      for (EnemyShotDefine& s : EnemyShot) {
        if (s.state != 0) s.Move(Player);
      }
    }
  }
};

TEST_F(StageFourShots, TheLaserSegmentsFitTheFreeRecordsAndStillStepTheFiringWord) {
  // Leaves records 0 to 2 free, so three segments are made. The second call finds no free record
  // at all, yet `w8` still goes from 3 to 0, so the firing cycle cannot stall on a full pool.
  for (int i = 3; i < kEnemyShotCount; ++i) EnemyShot[i].state = 1;
  EnemyDefine& e = place(1, 200, 60);
  e.w8 = 1;
  e.AttackStage1_12(-30, -2);
  EXPECT_EQ(e.w8, 2);
  for (int16_t j = 0; j < 3; ++j) {
    EXPECT_EQ(EnemyShot[j].kind, 11);
    EXPECT_EQ(EnemyShot[j].owner, e.ownslot);
    EXPECT_EQ(EnemyShot[j].owner2, j);
  }
  e.w8 = 3;
  e.AttackStage1_12(-30, -2);
  EXPECT_EQ(e.w8, 0);
}

TEST_F(StageFourShots, EveryShotNamesItsOwnerOrNone) {
  EnemyShot[0].owner = 7;  // a record used before
  EnemyShot[1].owner = 7;
  EnemyDefine& e = place(3, 200, 60);
  e.AttackStage1_9(0, 0);
  EXPECT_EQ(EnemyShot[0].owner, -1);
  e.AttackStage1_7(0, 0);
  EXPECT_EQ(EnemyShot[1].owner, e.ownslot);
}

TEST_F(StageFourShots, TheBossLaserGrowsSevenFramesThenLeavesWithin10More) {
  EnemyDefine& boss = place(20, 250, 60);
  boss.AttackStage1_Boss(-64, 7, 0);
  EnemyShotDefine* s = first(12);
  ASSERT_NE(s, nullptr);
  // The boss does not run in this test, so the muzzle position is set by hand. For seven moves the
  // beam stays at x 200 and shows sprites 35 to 41; after that it has to leave.
  s->ox = 200;
  s->oy = 67;
  EXPECT_EQ(s->param, boss.ownslot);
  for (int f = 0; f < 7; ++f) {
    move_shots();
    EXPECT_EQ(s->x, 200) << f;
    EXPECT_EQ(s->sprite, EnemyShotTable.sprite[35 + f]);
  }
  int more = 0;
  while (s->state != 0 && more < 20) {
    move_shots();
    ++more;
  }
  EXPECT_LE(more, 10);
}

TEST_F(StageFourShots, AnAimedShotAboveTheTopRisesWhateverItsVelocity) {
  EnemyDefine& e = place(10, 200, 2);
  Player.y = 130;
  e.AttackStage1_1(0, -10);
  EnemyShotDefine* s = first(1);
  ASSERT_NE(s, nullptr);
  // Starting above the screen is the case under test. The player is far below at 130, yet the shot
  // goes up one row per frame.
  ASSERT_LE(s->y + s->height, 0);
  const int16_t y = s->y;
  move_shots();
  EXPECT_EQ(s->y, y - 1);
  move_shots(10);
  EXPECT_EQ(s->state, 0);
}

TEST_F(StageFourShots, AFanFromThePlayersCentreIsNoShot) {
  // Aiming from the player's own centre gives a distance of zero and so no direction. From x 200
  // the same call makes three shots.
  EnemyDefine& e = place(7, Player.x, Player.y);
  e.AttackStage1_10(0, 0);
  EXPECT_EQ(live_shots(), 0);
  e.x = 200;
  e.AttackStage1_10(0, 0);
  EXPECT_EQ(live_shots(), 3);
}

TEST_F(StageFourShots, HitBombsStandAndHitDriftShotsDriftOn) {
  EnemyDefine& e = place(8, 200, 60);
  e.AttackStage1_4(0, 0, 1);
  EnemyShotDefine* bomb = first(4);
  ASSERT_NE(bomb, nullptr);
  // State 2 marks a hit shot. The bomb then keeps its place and its first frame, while the drift
  // shot still changes its row.
  bomb->state = 2;
  const int16_t bx = bomb->x, by = bomb->y;
  e.w8 = 1;
  e.AttackStage1_11(0, 0);
  EnemyShotDefine* drift = first(10);
  ASSERT_NE(drift, nullptr);
  drift->state = 2;
  const int16_t dx = drift->x, dy = drift->y;
  move_shots();
  EXPECT_EQ(bomb->x, bx);
  EXPECT_EQ(bomb->y, by);
  EXPECT_EQ(bomb->anim, 0);
  EXPECT_EQ(drift->x, dx);
  EXPECT_NE(drift->y, dy);
}

TEST_F(StageFourShots, SegmentsSitWhereTheirShipPutsThem) {
  EnemyDefine& e = place(1, 200, 60);
  e.AttackStage1_12(0, 0);
  EnemyShotDefine* s = first(11);
  ASSERT_NE(s, nullptr);
  s->ox = -40;
  s->oy = 58;
  // At x -40 the segment is off the screen, yet 30 moves do not free it. A parked segment must
  // survive there until its ship places it again.
  move_shots(30);
  EXPECT_EQ(s->state, 1);
  EXPECT_EQ(s->x, -40);
  EXPECT_EQ(s->y, 58);
}

}  // namespace
