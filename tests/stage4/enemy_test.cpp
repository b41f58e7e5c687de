// Stage 4's enemy record: start values, direction, debris, death and scores.
#include <cmath>

#include "engine/collide.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_world.h"

namespace {

class StageFourEnemy : public test::Moves {
 protected:
  // Kinds above 20 have no sprite row: they start in slot 0 as they are.
  static EnemyDefine& start(int16_t kind, int16_t x, int16_t y) {
    if (kind <= 20) return place(kind, x, y);
    EnemyDefine& e = Enemy[0];
    e.state = 1;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.Init();
    return e;
  }
};

TEST(StageFourDirection, TallVectorsCountAsVertical) {
  struct Case {
    float dx, dy;
    int16_t dir;
  };
  for (Case c : {Case{1, 60, 1}, Case{2, 60, 1}, Case{0.5f, -10, 5}, Case{-1, 0.5f, 7}, Case{0, -3, 5}, Case{0, 3, 1},
                 Case{1, 1, 2}, Case{1, 0, 3}, Case{-1, -1, 6}, Case{-1, 1, 8}}) {
    EXPECT_EQ(DecideDirection(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
  }
}

TEST_F(StageFourEnemy, StartValuesByKind) {
  struct Case {
    int16_t kind, hp, score;
  };
  // Kinds 11..23 set no score: a fresh slot keeps 0.
  for (Case c : {Case{0, 100, 3254}, Case{1, 150, 5672}, Case{2, 10, 563}, Case{3, 12, 1539}, Case{4, 1, 10},
                 Case{5, 5, 594}, Case{6, 7, 1539}, Case{7, 5, 201}, Case{8, 5, 2400}, Case{9, 50, 4000},
                 Case{10, 1, 120}, Case{11, 25, 0}, Case{12, 25, 0}, Case{13, 3, 0}, Case{14, 80, 0}, Case{15, 50, 0},
                 Case{16, 5, 0}, Case{17, 15, 0}, Case{18, 5, 0}, Case{19, 0, 0}, Case{20, 280, 32131},
                 Case{21, 200, 0}, Case{22, 50, 0}, Case{23, 50, 0}}) {
    reset();
    const EnemyDefine& e = start(c.kind, 200, 60);
    EXPECT_EQ(e.hitpoint, c.hp) << c.kind;
    EXPECT_EQ(e.score, c.score) << c.kind;
    EXPECT_EQ(e.oldhitpoint, c.hp) << c.kind;
    EXPECT_EQ(e.word3, 1) << c.kind;
    if (c.kind == 20) {
      EXPECT_EQ(BossEnergyMax, 280);
    }
  }
}

// Start words that depend on the side the enemy comes from.
TEST_F(StageFourEnemy, StartWordsBySide) {
  struct Case {
    int16_t kind, x, y;
    int16_t EnemyDefine::*word;
    int16_t want;
  };
  for (Case c : {Case{4, 160, 60, &EnemyDefine::w1, 1}, Case{4, 161, 60, &EnemyDefine::w1, 0},
                 Case{4, 200, 77, &EnemyDefine::w3, 77}, Case{5, 100, 145, &EnemyDefine::w1, 2},
                 Case{5, 100, 144, &EnemyDefine::w1, 0}, Case{7, 159, 60, &EnemyDefine::w1, 1},
                 Case{7, 160, 60, &EnemyDefine::w1, 0}, Case{9, 159, 60, &EnemyDefine::w2, 4},
                 Case{9, 160, 60, &EnemyDefine::w2, -4}, Case{10, 159, 60, &EnemyDefine::w2, 8},
                 Case{10, 160, 60, &EnemyDefine::w2, -8}, Case{10, 159, 60, &EnemyDefine::w6, 280},
                 Case{10, 160, 60, &EnemyDefine::w6, 40}, Case{10, 200, 66, &EnemyDefine::w3, 66},
                 Case{18, 200, 60, &EnemyDefine::w3, 15}, Case{23, 200, 60, &EnemyDefine::w3, -1}}) {
    reset();
    const EnemyDefine& e = start(c.kind, c.x, c.y);
    EXPECT_EQ(e.*c.word, c.want) << c.kind << " at " << c.x << "," << c.y;
  }
}

TEST_F(StageFourEnemy, TheLaserShipSpawnsItsPodsLinkedBothWays) {
  const EnemyDefine& ship = place(1, 200, 60);
  ASSERT_GE(ship.link1, 0);
  ASSERT_GE(ship.link2, 0);
  const EnemyDefine& upper = Enemy[ship.link1];
  const EnemyDefine& lower = Enemy[ship.link2];
  EXPECT_EQ(upper.kind, 11);
  EXPECT_EQ(lower.kind, 12);
  EXPECT_EQ(upper.link1, ship.ownslot);
  EXPECT_EQ(lower.link1, ship.ownslot);
  EXPECT_EQ(upper.x, 229);
  EXPECT_EQ(upper.y, 60 - 10 / 2 + 3);
  EXPECT_EQ(lower.y, 60 + 10 / 2 - 9);
}

TEST_F(StageFourEnemy, ALaserShipWithoutRoomFliesWithoutItsPods) {
  for (int i = 1; i < kEnemyCount; ++i) Enemy[i].state = 1;
  const EnemyDefine& ship = place(1, 200, 60);
  EXPECT_EQ(ship.link1, -1);
  EXPECT_EQ(ship.link2, -1);
  test::Moves::frames(3);  // moving never indexes the pool with -1
}

TEST_F(StageFourEnemy, APodScoresWhatItsSlotLastHeld) {
  Enemy[1].score = 321;
  Enemy[2].score = -21;
  const EnemyDefine& ship = place(1, 200, 60);
  ASSERT_EQ(ship.link1, 1);
  SCORE = 1000;
  for (int16_t pod : {ship.link1, ship.link2}) {
    Enemy[pod].hitpoint = 0;
    EnemyDie(pod);
  }
  EXPECT_EQ(SCORE, 1000 + 321 - 21);
}

TEST_F(StageFourEnemy, ANegativeScoreLowersTheTotal) {
  EnemyDefine& e = place(2, 200, 60);
  e.score = -500;
  SCORE = 100;
  e.hitpoint = 0;
  EnemyDie(e.ownslot);
  EXPECT_EQ(SCORE, -400);
  EXPECT_EQ(e.state, 4);
}

TEST_F(StageFourEnemy, KindFourteenTakesOnlyItsLivePartsOfTheNamedKinds) {
  EnemyDefine& e = place(14, 200, 60);
  ASSERT_GT(e.w1, 0);
  ASSERT_GT(e.w2, 0);
  ASSERT_GT(e.w3, 0);
  const int16_t p1 = e.w1, p2 = e.w2, p3 = e.w3;
  Enemy[p2].state = 4;                      // already dying
  Enemy[p3].kind = 2;                       // the slot was taken by another enemy
  Enemy[p3].hitpoint = 10;
  e.hitpoint = 0;
  EnemyDie(e.ownslot);
  EXPECT_EQ(Enemy[p1].state, 4);
  EXPECT_EQ(Enemy[p1].hitpoint, 0);
  EXPECT_EQ(Enemy[p2].state, 4);
  EXPECT_EQ(Enemy[p3].state, 1);
  EXPECT_EQ(Enemy[p3].hitpoint, 10);
}

TEST_F(StageFourEnemy, OnlyEveryThirdDebrisPieceSoundsBig) {
  EnemyDefine& e = place(0, 200, 60);
  for (int i = 0; i < 24; ++i) e.ExploseN(150, 50, 250, 70, 100);
  int big = 0;
  for (const test::PlayedEffect& p : test::played) big += p.effect == Effect::kExploseBig;
  EXPECT_EQ(big, 4);  // pieces on every second call, sound on counters 6, 12, 18, 24
}

}  // namespace
