// Stage 3's script, stage routine and field clearing.
#include <vector>

#include "stage3/enemies.h"
#include "stage3/script.h"
#include "stage5/layers.h"
#include "stage5/world.h"

namespace {

using Script = test::World;

void one_read() {
  for (int f = 0; f < 4; ++f) SelectEnemy();
}

int living() {
  int n = 0;
  for (const EnemyDefine& e : Enemy) n += e.state != 0;
  return n;
}

TEST_F(Script, MarkersBadSidesAndUnknownKindsPlaceNothing) {
  set_enemy_layer({0, 0, 5, 2, 50, 30, 5, 50, 1, 2, 40, 24, 2, 60, 5});
  one_read();
  EXPECT_EQ(living(), 0);
  EXPECT_EQ(enemy_scrollx, 12);
  one_read();
  EXPECT_EQ(living(), 1);
  EXPECT_EQ(Enemy[0].kind, 5);
}

TEST_F(Script, APartRecordAtTheEndIsNeverRead) {
  set_enemy_layer({2, 50, 5, 2, 60});
  one_read();
  EXPECT_EQ(living(), 1);
  EXPECT_EQ(enemy_scrollx, enemy_datasize);
  EXPECT_EQ(SelectEnemy(), 1);
  EXPECT_EQ(enemy_scrollstop, 1);
}

TEST_F(Script, PlacementBySide) {
  set_enemy_layer({1, 50, 5, 2, 60, 5, 3, 70, 5, 4, 80, 5});
  one_read();
  const int16_t xs[4] = {82, 340, 102, -20}, ys[4] = {-5, 60, 149, 80};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Enemy[i].x, xs[i]) << i;
    EXPECT_EQ(Enemy[i].y, ys[i]) << i;
    EXPECT_EQ(Enemy[i].ownslot, i);
  }
}

TEST_F(Script, TheScrollsEndExplodesTheSmallKindsUnscored) {
  for (int16_t k : {1, 10, 11, 20}) stage3::_SetEnemy(100, 70, k);
  const int32_t score = SCORE;
  LoadBoss1();
  for (const EnemyDefine& e : Enemy) {
    if (e.state == 0) continue;
    EXPECT_EQ(e.state, e.kind <= 10 ? 4 : 1) << e.kind;
  }
  EXPECT_EQ(SCORE, score);
  EXPECT_EQ(bossarena, 1);
}

TEST_F(Script, TheBossGroupTakes27SlotsAndStartsItsSong) {
  set_enemy_layer({2, 72, 20});
  one_read();
  EXPECT_EQ(living(), 27);
  EXPECT_EQ(test::boss_music_starts, 1);
  EXPECT_EQ(BossEnergyMax, 250);
  int segments = 0;
  for (const EnemyDefine& e : Enemy) segments += e.state == 1 && (e.kind == 11 || e.kind == 12);
  EXPECT_EQ(segments, 22);
}

TEST_F(Script, ASpawnerGetsFiftyWhenTheFieldIsFull) {
  for (EnemyDefine& e : Enemy) e.state = 1;
  EXPECT_EQ(stage3::_SetEnemy(10, 10, 8), kEnemyCount);
}

TEST_F(Script, ASlotsOldVelocityNeverCarriesOver) {
  const int16_t s = stage3::_SetEnemy(300, 70, 10);
  Enemy[s].vx = -9;
  Enemy[s].state = 0;
  ASSERT_EQ(stage3::_SetEnemy(330, 70, 10), s);
  EXPECT_EQ(Enemy[s].vx, 0);
  EXPECT_EQ(Enemy[s].vy, 0);
}

}  // namespace
