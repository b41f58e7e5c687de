#include <vector>

#include "stage5/layers.h"
#include "stage5/script.h"
#include "world.h"

namespace {

using Script = test::World;

std::vector<uint8_t> records(std::initializer_list<std::vector<uint8_t>> recs) {
  std::vector<uint8_t> bytes;
  for (const auto& r : recs) bytes.insert(bytes.end(), r.begin(), r.end());
  return bytes;
}

int live_enemies() {
  int n = 0;
  for (const EnemyDefine& e : Enemy) n += e.state != 0;
  return n;
}

void fill_enemy_pool() {
  for (EnemyDefine& e : Enemy) {
    e.state = 1;
    e.kind = 3;
    e.x = 100;
  }
}

TEST_F(Script, FourRecordsEveryFourFramesAtSpeedTwoThenTheEnd) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 12; ++i) bytes.insert(bytes.end(), {1, static_cast<uint8_t>(10 * i), 3});
  set_enemy_layer(bytes);
  set_back_layer(std::vector<uint8_t>(9 * 100, 1));
  std::vector<int> reads;
  for (int frame = 1; frame <= 12; ++frame) {
    const int before = live_enemies();
    Stage2();
    if (live_enemies() != before) reads.push_back(frame);
  }
  EXPECT_EQ(reads, (std::vector<int>{4, 8, 12}));
  int16_t xs[kEnemyCount];
  for (int i = 0; i < kEnemyCount; ++i) xs[i] = Enemy[i].x;
  Stage2();  // the 13th frame finds the end: nobody moves
  EXPECT_EQ(enemy_scrollstop, 1);
  for (int i = 0; i < kEnemyCount; ++i) EXPECT_EQ(Enemy[i].x, xs[i]) << i;
  Stage2();
  EXPECT_EQ(Enemy[0].x, xs[0] - ScrollSpeed);
}

TEST_F(Script, EntrySidesPlaceTheEnemyAtTheEdge) {
  SpriteTable.width[12 * 3] = 40;
  SpriteTable.height[12 * 3] = 21;
  struct Case {
    uint8_t entry, coord;
    int16_t x, y;
  };
  for (Case c : {Case{1, 50, 82, -10}, Case{2, 70, 360, 70}, Case{3, 50, 82, 154}, Case{4, 70, -40, 70}}) {
    reset();
    SpriteTable.width[12 * 3] = 40;
    SpriteTable.height[12 * 3] = 21;
    set_enemy_layer({c.entry, c.coord, 3});
    enemy_scrollx2 = 3;
    SelectEnemy();
    EXPECT_EQ(Enemy[0].state, 1);
    EXPECT_EQ(Enemy[0].x, c.x) << int(c.entry);
    EXPECT_EQ(Enemy[0].y, c.y) << int(c.entry);
    EXPECT_EQ(Enemy[0].hitpoint, 10);
    EXPECT_EQ(Enemy[0].ownslot, 0);
  }
}

TEST_F(Script, NoOpRecordsCostAReadAndMakeNothing) {
  set_enemy_layer(records({{0, 0, 30}, {7, 9, 3}, {0, 5, 3}, {0, 0, 1}, {1, 10, 3}}));
  enemy_scrollx2 = 3;
  SelectEnemy();
  EXPECT_EQ(enemy_scrollx, 12);
  EXPECT_EQ(live_enemies(), 0);
}

TEST_F(Script, KindsWithoutASpriteRowArePassedOver) {
  set_enemy_layer(records({{1, 10, 22}, {2, 10, 24}, {3, 10, 29}, {4, 10, 30}}));
  enemy_scrollx2 = 3;
  SelectEnemy();
  EXPECT_EQ(enemy_scrollx, 12);
  EXPECT_EQ(live_enemies(), 0);
}

TEST_F(Script, FullPoolMakesTheScriptWaitButSpeedRecordsPass) {
  fill_enemy_pool();
  set_enemy_layer(records({{1, 10, 27}, {1, 10, 3}, {1, 20, 3}}));
  enemy_scrollx2 = 3;
  SelectEnemy();
  EXPECT_EQ(ScrollSpeedNew, 4);
  EXPECT_EQ(enemy_scrollx, 3);
  Enemy[17].state = 0;
  for (int i = 0; i < 4; ++i) SelectEnemy();
  EXPECT_EQ(Enemy[17].state, 1);
  EXPECT_EQ(Enemy[17].x, 42);
  EXPECT_EQ(enemy_scrollx, 6);
}

TEST_F(Script, SpeedRecordsSetTheTarget) {
  const int16_t want[4] = {1, 2, 4, 8};
  for (uint8_t k = 25; k <= 28; ++k) {
    reset();
    set_enemy_layer({2, 0, k});
    enemy_scrollx2 = 3;
    SelectEnemy();
    EXPECT_EQ(ScrollSpeedNew, want[k - 25]);
  }
}

TEST_F(Script, BossEntersWithItsPartsAndItsMusic) {
  set_enemy_layer({1, 200, 20});
  enemy_scrollx2 = 3;
  SelectEnemy();
  EXPECT_EQ(Enemy[0].kind, 20);
  EXPECT_EQ(Enemy[0].x, 232);
  EXPECT_EQ(Enemy[0].y, -140);
  EXPECT_EQ(BossEnergy, 250);
  EXPECT_EQ(BossEnergyMax, 250);
  EXPECT_EQ(Enemy[Enemy[0].w1].kind, 21);
  EXPECT_EQ(Enemy[Enemy[0].w2].kind, 14);
  EXPECT_EQ(Enemy[Enemy[0].w3].kind, 15);
  EXPECT_EQ(Enemy[Enemy[0].w2].w8, 0);
  EXPECT_EQ(test::boss_music_starts, 1);
}

TEST_F(Script, BattleshipEntersFromTheRightAtTripleWidth) {
  SpriteTable.width[0] = 30;
  set_enemy_layer({2, 60, 0});
  enemy_scrollx2 = 3;
  SelectEnemy();
  EXPECT_EQ(Enemy[0].x, 420);
  EXPECT_EQ(Enemy[0].width, 90);
  EXPECT_EQ(Enemy[0].hitpoint, 100);
}

}  // namespace
