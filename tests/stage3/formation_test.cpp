// Stage 3's formations: placement, start values, the string of members along
// the leader's path, and the leader's death taking the members that follow.
#include <vector>

#include "stage3/enemies.h"
#include "stage3/script.h"
#include "stage5/world.h"

namespace {

using Formation = test::World;

// A formation from the right at y 100 (pattern 0).
void place() { AppearShipEnemy(2, 100, 0); }

TEST_F(Formation, FiveFreeSlotsPlaceFiveFromTheLowest) {
  for (int i = 0; i < kEnemyCount; ++i) Enemy[i].state = 1;
  for (int i : {3, 9, 10, 20, 44}) Enemy[i].state = 0;
  place();
  EXPECT_EQ(enemy_scrollx, 3);
  const int slots[5] = {3, 9, 10, 20, 44};
  for (int k = 0; k < 5; ++k) {
    const EnemyDefine& e = Enemy[slots[k]];
    EXPECT_EQ(e.kind, 0);
    EXPECT_EQ(e.formation[kMemberIndex], k);
    EXPECT_EQ(e.formation[kFormationNumber], 3) << "the leader's slot";
    EXPECT_EQ(e.formation[4], 44);
    EXPECT_EQ(e.formation[5], kNoMember) << "absent members are 255";
    EXPECT_EQ(e.hitpoint, k <= 1 ? 30 : 20);
    EXPECT_EQ(e.score, k == 0 ? 2031 : 786);
    EXPECT_EQ(e.w5, 0);
  }
}

TEST_F(Formation, PatternsBySideAndHalf) {
  struct Case {
    uint8_t side, coord;
    int16_t pattern;
  };
  for (const Case c : {Case{2, 100, 0}, Case{2, 40, 1}, Case{4, 100, 2}, Case{4, 40, 3}, Case{1, 200, 1},
                       Case{3, 100, 2}}) {
    reset();
    AppearShipEnemy(c.side, c.coord, 0);
    EXPECT_EQ(Enemy[0].w5, c.pattern) << int(c.side) << " " << int(c.coord);
  }
}

TEST_F(Formation, MembersFollowTheLeader22CallsBehind) {
  place();
  for (int i = 0; i < 23; ++i)
    for (int s = 0; s < 8; ++s) Enemy[s].MoveStage1_1();
  EXPECT_EQ(Enemy[0].x, 320 + 20 - 23) << "the leader flew left 23 calls";
  EXPECT_EQ(Enemy[1].x, 340 - 1) << "member 1 took its first step in the 23rd call";
  EXPECT_EQ(Enemy[2].x, 340);
}

TEST_F(Formation, TheLeaderHoldsItsLastDirectionPastItsPattern) {
  place();
  EnemyDefine& leader = Enemy[0];
  leader.w3 = 24 * 40 - 1;
  leader.fx = leader.x = 160;
  leader.fy = leader.y = 72;
  leader.MoveStage1_1();
  leader.MoveStage1_1();
  leader.MoveStage1_1();
  EXPECT_EQ(leader.w2, 1) << "pattern 0 ends going up";
  EXPECT_EQ(leader.y, 69);
}

TEST_F(Formation, TheLeadersDeathTakesTheFollowersAndTheirScore) {
  place();
  Enemy[0].hitpoint = 0;
  EnemyDie(0);
  const int32_t after_leader = SCORE;
  Enemy[0].MoveStage1_1();
  for (int s = 1; s < 8; ++s) EXPECT_EQ(Enemy[s].state, 4) << s;
  EXPECT_EQ(SCORE, after_leader + 7 * 786);
  EXPECT_EQ(after_leader, 2031);
}

TEST_F(Formation, AMemberShotFirstStopsTheChain) {
  place();
  Enemy[3].state = 0;
  Enemy[0].hitpoint = 0;
  EnemyDie(0);
  Enemy[0].MoveStage1_1();
  EXPECT_EQ(Enemy[1].state, 4);
  EXPECT_EQ(Enemy[2].state, 4);
  EXPECT_EQ(Enemy[4].state, 1);
}

TEST_F(Formation, AReusedSlotIsNeitherSteeredNorKilled) {
  place();
  // Member 1's slot is freed and taken by a hatch.
  Enemy[1].state = 1;
  Enemy[1].kind = 1;
  Enemy[1].w2 = 7;
  Enemy[0].formation[kHistory + kHistoryLength - 1] = 3;
  Enemy[0].MoveStage1_1();
  EXPECT_EQ(Enemy[1].w2, 7);
  Enemy[0].hitpoint = 0;
  EnemyDie(0);
  Enemy[0].MoveStage1_1();
  EXPECT_EQ(Enemy[1].state, 1);
  EXPECT_EQ(Enemy[2].state, 1) << "the walk stops at the slot that left";
}

}  // namespace
