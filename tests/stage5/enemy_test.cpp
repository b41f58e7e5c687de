#include <vector>

#include "engine/spawn.h"
#include "pc/runtime.h"
#include "stage5/enemy_math.h"
#include "world.h"

namespace {

using Enemies = test::World;

TEST_F(Enemies, SetEnemyWithEverySlotTakenChangesNothing) {
  for (EnemyDefine& e : Enemy) {
    e.state = 1;
    e.kind = 5;
    e.x = 7;
  }
  EXPECT_EQ(_SetEnemy(1, 2, 3, 4, 5, 6, 7, 8), -1);
  for (const EnemyDefine& e : Enemy) {
    EXPECT_EQ(e.kind, 5);
    EXPECT_EQ(e.x, 7);
  }
}

TEST_F(Enemies, SetEnemyStoresOnlyTheGivenParametersAfterInit) {
  const int16_t slot = _SetEnemy(100, 50, 1, -1, 5, -1, -1, -1);
  ASSERT_EQ(slot, 0);
  const EnemyDefine& e = Enemy[0];
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.w1, 5);  // the gunship's start value stays
  EXPECT_EQ(e.w2, 5);
  EXPECT_EQ(e.w3, 0);
  EXPECT_EQ(e.hitpoint, 15);
  EXPECT_EQ(e.sprite, SpriteTable.sprite[12]);
}

TEST_F(Enemies, SetEnemyOfTheBossGunReadsNoSprite) {
  Enemy[0].sprite = nullptr;
  Enemy[0].width = 3;
  EXPECT_EQ(_SetEnemy(10, 10, 21, -1, -1, -1, -1, -1), 0);
  EXPECT_EQ(Enemy[0].sprite, nullptr);
  EXPECT_EQ(Enemy[0].width, 3);
  EXPECT_EQ(Enemy[0].hitpoint, 100);
  EXPECT_EQ(Enemy[0].w3, 2);
}

TEST_F(Enemies, AFreedSlotIsTheFirstReused) {
  for (int i = 0; i < 10; ++i) _SetEnemy(0, 0, 3, -1, -1, -1, -1, -1);
  Enemy[4].state = 0;
  EXPECT_EQ(_SetEnemy(0, 0, 3, -1, -1, -1, -1, -1), 4);
}

TEST_F(Enemies, LinkSpawnsTwoPodsAndMovesRight) {
  SpriteTable.height[12 * 16] = 10;
  EXPECT_EQ(_SetEnemy(100, 60, 16, -1, -1, -1, -1, -1), 0);
  const EnemyDefine& link = Enemy[0];
  EXPECT_EQ(link.x, 132);
  EXPECT_EQ(link.w2, 1);
  EXPECT_EQ(link.w3, 2);
  EXPECT_EQ(Enemy[1].kind, 17);
  EXPECT_EQ(Enemy[1].y, 60 - 0 / 2 - 16);  // the link's height is its sprite's only after Init
  EXPECT_EQ(Enemy[1].w1, 0);
  EXPECT_EQ(Enemy[2].w1, 0);
}

TEST_F(Enemies, KindNineteenKeepsThePreviousOccupantsValues) {
  Enemy[0].hitpoint = 33;
  Enemy[0].score = 444;
  Enemy[0].state = 1;
  Enemy[0].kind = 19;
  Enemy[0].Init();
  EXPECT_EQ(Enemy[0].hitpoint, 33);
  EXPECT_EQ(Enemy[0].score, 444);
  EXPECT_EQ(Enemy[0].oldhitpoint, 33);
}

TEST_F(Enemies, PillarsStartWithNoHeightAndShiftedByHalfOfIt) {
  Enemy[0].kind = 9;
  Enemy[0].y = 100;
  Enemy[0].height = 40;
  Enemy[0].Init();
  EXPECT_EQ(Enemy[0].y, 122);
  EXPECT_EQ(Enemy[0].height, 0);
  EXPECT_EQ(Enemy[0].w2, 40);
  Enemy[1].kind = 10;
  Enemy[1].y = 100;
  Enemy[1].height = 40;
  Enemy[1].Init();
  EXPECT_EQ(Enemy[1].y, 78);
  EXPECT_EQ(Enemy[1].drawflag, 1);
  EXPECT_EQ(Enemy[1].w3 % 10, 0);
}

TEST_F(Enemies, StandardExplosionShowsTenFramesAndFreesOnTheEleventh) {
  Enemy[0].state = 4;
  Enemy[0].x = 150;
  Enemy[0].Init();
  for (int16_t f = 0; f < 10; ++f) {
    EXPECT_EQ(Enemy[0].Explose1(), f);
    EXPECT_EQ(Enemy[0].sprite, Explosion.sprite[f]);
    EXPECT_EQ(Enemy[0].state, 4);
  }
  Enemy[0].Explose1();
  EXPECT_EQ(Enemy[0].state, 0);
  ASSERT_EQ(test::played.size(), 1u);
  EXPECT_EQ(test::played[0].effect, Effect::kExplose);
  EXPECT_EQ(test::played[0].x, 150);
}

TEST_F(Enemies, SlowerExplosionsHoldEachFrameAndFreeAfterTheLast) {
  struct Case {
    bool half;                // Explose2 from Explosion, else Explose3 from SpriteTable
    std::vector<int> entries;  // the entry shown by each call; the last call frees the slot
  };
  fill(SpriteTable, 16, 16);
  for (const Case& c : {Case{true, {12, 12, 13, 13, 14, 14, 15, 15, 16}},
                        Case{false, {12, 12, 12, 12, 13, 13, 13, 13, 14, 14}}}) {
    SCOPED_TRACE(c.half ? "half speed" : "quarter speed");
    test::played.clear();
    Enemy[0].state = 4;
    Enemy[0].kind = 1;
    Enemy[0].Init();
    for (size_t call = 0; call < c.entries.size(); ++call) {
      EXPECT_EQ(Enemy[0].state, 4) << call;
      if (c.half) Enemy[0].Explose2(1, 0);
      else Enemy[0].Explose3(1, 0);
      const auto& table = c.half ? Explosion.sprite : SpriteTable.sprite;
      EXPECT_EQ(Enemy[0].sprite, table[c.entries[call]]) << call;
    }
    EXPECT_EQ(Enemy[0].state, 0);
    EXPECT_EQ(test::played.size(), 1u);
  }
}

TEST_F(Enemies, DebrisComesOnEverySecondCallNTimes) {
  Enemy[0].state = 1;
  std::vector<int> made;
  for (int call = 1; call <= 10; ++call) {
    Enemy[0].ExploseN(10, 10, 20, 20, 3);
    int n = 0;
    for (int i = 1; i < kEnemyCount; ++i) n += Enemy[i].state == 4;
    made.push_back(n);
  }
  EXPECT_EQ(made, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3, 3, 3}));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Enemy[i].kind, 2);
    EXPECT_GE(Enemy[i].x, 10);
    EXPECT_LE(Enemy[i].x, 20);
  }
  EXPECT_EQ(test::played.size(), 3u);
}

TEST_F(Enemies, DebrisWithAFullPoolStillCountsTheCall) {
  for (EnemyDefine& e : Enemy) e.state = 1;
  Enemy[0].ExploseN(0, 0, 5, 5, 1);
  Enemy[0].ExploseN(0, 0, 5, 5, 1);
  EXPECT_EQ(Enemy[0].debris, 2);
  EXPECT_TRUE(test::played.empty());
}

TEST_F(Enemies, DirectionsOfTheEightSectors) {
  struct Case {
    float dx, dy;
    int16_t dir;
  };
  for (Case c : {Case{0, 0, 5}, Case{1, 0, 3}, Case{-1, 0, 7}, Case{1, 1, 2}, Case{-1, -1, 6}, Case{0, 3, 1},
                 Case{1, 5, 1}, Case{1, -1, 4}, Case{1, -5, 5}, Case{-1, 1, 8}, Case{-1, 5, 1}, Case{-1, -5, 5}}) {
    EXPECT_EQ(DecideDirection(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
  }
}

TEST_F(Enemies, RandomScalesIntoItsRange) {
  pc::srand(1);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(random(1), 0);
    EXPECT_EQ(random(0), 0);
    const int16_t r = random(40);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 40);
  }
  EXPECT_EQ(abs(static_cast<int16_t>(-32768)), -32768);
  EXPECT_EQ(abs(static_cast<int16_t>(-5)), 5);
}

}  // namespace
