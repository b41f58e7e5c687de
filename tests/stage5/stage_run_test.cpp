// Whole waves through the stage routine: every kind comes in from the script,
// does its thing and leaves; the boss's death starts the countdown.
#include <vector>

#include "engine/collide.h"
#include "moves_world.h"
#include "stage5/script.h"

namespace {

using StageRun = test::Moves;

int live_enemies() {
  int n = 0;
  for (const EnemyDefine& e : Enemy) n += e.state != 0;
  return n;
}

TEST_F(StageRun, EveryKindComesInFromTheScriptAndLeaves) {
  for (int i = 0; i < 3; ++i) SpriteTable.width[i] = 80;
  std::vector<uint8_t> script;
  for (uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17}) {
    script.insert(script.end(), {2, 70, kind});
    script.insert(script.end(), {0, 0, 30});  // spacing
  }
  set_enemy_layer(script);
  set_back_layer(std::vector<uint8_t>(9 * 600, 1));
  Player.x = 30;
  Player.y = 60;
  std::vector<bool> seen(18, false);
  int most = 0;
  for (int f = 0; f < 4000; ++f) {
    Stage2();
    for (const EnemyDefine& e : Enemy) {
      if (e.state == 1 && e.kind < 18) seen[e.kind] = true;
    }
    most = std::max(most, live_enemies());
  }
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17}) EXPECT_TRUE(seen[kind]) << kind;
  EXPECT_GT(most, 3);
  EXPECT_EQ(live_enemies(), 0);
  EXPECT_EQ(enemy_scrollstop, 1);
}

TEST_F(StageRun, BossFromTheScriptEndsTheStageWhenItsBodyDies) {
  set_enemy_layer({2, 72, 20});
  set_back_layer(std::vector<uint8_t>(9 * 21, 1));
  back_scrollx = 189;  // the arena: the background has ended
  SpriteTable.width[180] = 60;
  SpriteTable.height[180] = 40;
  int body = -1;
  for (int f = 0; f < 8 && body < 0; ++f) {
    Stage2();
    for (int i = 0; i < kEnemyCount; ++i) {
      if (Enemy[i].state == 1 && Enemy[i].kind == 20) body = i;
    }
  }
  ASSERT_GE(body, 0);
  EXPECT_EQ(test::boss_music_starts, 1);
  for (int f = 0; f < 100; ++f) Stage2();
  EXPECT_EQ(clear, 0);
  EnemyDefine& e = Enemy[body];
  e.hitpoint = 0;
  EnemyDie(static_cast<int16_t>(body));
  EXPECT_EQ(SCORE, 100001);
  int frames_to_clear = 0;
  while (clear == 0 && frames_to_clear++ < 100) Stage2();
  EXPECT_EQ(frames_to_clear, 25);
  EXPECT_EQ(clear, 50);
}

}  // namespace
