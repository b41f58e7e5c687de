// The attack routines and the shots they make.
#include <cmath>
#include <vector>

#include "moves_world.h"

namespace {

using Attacks = test::Moves;

std::vector<EnemyShotDefine*> flying() {
  std::vector<EnemyShotDefine*> out;
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) out.push_back(&s);
  }
  return out;
}

void take_all_but_one() {
  for (int i = 0; i < kEnemyShotCount - 1; ++i) EnemyShot[i].state = 1;
}

TEST_F(Attacks, AimedShotFliesAtTheShipAtSpeedFive) {
  Player.x = 100;
  Player.y = 80;
  EnemyDefine& e = place(2, 100, 50);
  e.AttackStage1_1(3, 4);
  const auto shots = flying();
  ASSERT_EQ(shots.size(), 1u);
  const EnemyShotDefine& s = *shots[0];
  EXPECT_EQ(s.kind, 1);
  EXPECT_EQ(s.x, 103);
  EXPECT_EQ(s.y, 54);
  EXPECT_EQ(s.fx, 103.0f);
  EXPECT_EQ(s.vx, 0.0f);
  EXPECT_EQ(s.vy, 5.0f);
  EXPECT_EQ(s.damage, 7);
  EXPECT_EQ(s.sprite, EnemyShotTable.sprite[1]);
}

TEST_F(Attacks, AimedShotsFromTheShipsCentreAreNotMade) {
  Player.x = 100;
  Player.y = 50;
  EnemyDefine& e = place(2, 100, 50);
  e.AttackStage1_1(0, 0);
  e.AttackStage1_2(0, 0, 9);
  e.AttackStage1_3(6, 6);  // aims from its start at the ship's centre + 6
  EXPECT_EQ(live_shots(), 0);
}

TEST_F(Attacks, BeamNeedsItsStartBelowRowFour) {
  EnemyDefine& e = place(14, 200, 10);
  e.AttackStage1_7(0, -6);
  EXPECT_EQ(live_shots(), 0);
  e.AttackStage1_7(0, -5);
  const auto shots = flying();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->kind, 7);
  EXPECT_EQ(shots[0]->owner, e.ownslot);
  EXPECT_EQ(shots[0]->vx, -10.0f);
}

TEST_F(Attacks, WithOneRecordLeftPairsMakeOnlyTheirFirstShot) {
  EnemyDefine& gunship = place(1, 200, 60);
  take_all_but_one();
  gunship.AttackStage1_5(4, 18);
  const EnemyShotDefine& s = EnemyShot[kEnemyShotCount - 1];
  EXPECT_EQ(s.kind, 0);
  EXPECT_LE(s.vy, 0.0f);  // -c
  EXPECT_EQ(s.y, 60 + 18 - 5);

  SetUp();
  EnemyDefine& gun = place(21, 200, 60);
  take_all_but_one();
  gun.AttackStage1_Boss(-10, 0, 0);
  EXPECT_EQ(EnemyShot[kEnemyShotCount - 1].kind, 12);
  ASSERT_EQ(test::played.size(), 1u);
  EXPECT_EQ(test::played[0].effect, Effect::kStageOwn);
}

TEST_F(Attacks, FighterShotCycleFiresThreeOnTheSecondOfEveryFourCalls) {
  EnemyDefine& e = place(8, 200, 60);
  std::vector<int> made;
  for (int i = 0; i < 8; ++i) {
    const int before = live_shots();
    e.AttackStage1_11(-10, 0);
    made.push_back(live_shots() - before);
  }
  EXPECT_EQ(made, (std::vector<int>{1, 3, 1, 1, 1, 3, 1, 1}));
  EXPECT_EQ(shots_of_kind(10), 4);
}

TEST_F(Attacks, JawShotParameterTellsTheSideOfTheShip) {
  Player.x = 100;
  struct Case {
    int16_t x, param;
  };
  for (Case c : {Case{99, 0}, Case{100, 5}, Case{150, 5}}) {
    SetUp();
    Player.x = 100;
    EnemyDefine& e = place(14, c.x, 60);
    e.AttackStage1_6(-26, 16, -10, 0);
    e.AttackStage1_13(0, 0, -3, 1);
    const auto shots = flying();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]->param, c.param) << c.x;
    EXPECT_EQ(shots[0]->damage, 5);
    EXPECT_EQ(shots[1]->param, c.param) << c.x;
    EXPECT_EQ(shots[1]->damage, 14);
    EXPECT_EQ(shots[1]->vy, 1.0f);
  }
}

TEST_F(Attacks, SevenWayShotPicksOneOfItsDirections) {
  EnemyDefine& e = place(3, 200, 60);
  for (int i = 0; i < 40; ++i) e.AttackStage1_9(0, 0);
  for (const EnemyShotDefine* s : flying()) {
    EXPECT_LT(s->vx, -2.6f);
    EXPECT_NEAR(std::sqrt(s->vx * s->vx + s->vy * s->vy), 4.0f, 0.03f);
    EXPECT_EQ(s->vy, std::round(s->vy));
  }
}

TEST_F(Attacks, FanTurnsTheAimedShotThirtyDegreesEachWay) {
  Player.x = 100;
  Player.y = 60;
  EnemyDefine& e = place(3, 200, 60);
  e.AttackStage1_10(0, 0);
  const auto shots = flying();
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_FLOAT_EQ(shots[0]->vx, -5.0f);
  EXPECT_FLOAT_EQ(shots[0]->vy, 0.0f);
  EXPECT_NEAR(shots[1]->vx, -4.33f, 0.01f);
  EXPECT_NEAR(shots[1]->vy, 2.5f, 0.01f);
  EXPECT_NEAR(shots[2]->vx, -4.33f, 0.01f);
  EXPECT_NEAR(shots[2]->vy, -2.5f, 0.01f);
}

TEST_F(Attacks, BossGunPairFollowsTheAimMode) {
  struct Case {
    int16_t mode;
    float vx, vy;
  };
  for (Case c : {Case{0, -12.0f, 0.0f}, Case{1, -11.0f, -5.0f}, Case{2, -11.0f, 5.0f}}) {
    SetUp();
    EnemyDefine& gun = place(21, 200, 60);
    gun.w2 = c.mode;
    gun.AttackStage1_Boss(-10, 2, 0);
    const auto shots = flying();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]->kind, 12);
    EXPECT_EQ(shots[0]->x, 190);
    EXPECT_EQ(shots[0]->y, 62);
    EXPECT_EQ(shots[0]->vx, c.vx);
    EXPECT_EQ(shots[0]->vy, c.vy);
    EXPECT_EQ(shots[1]->kind, 13);
    EXPECT_EQ(shots[1]->x, 212);
    EXPECT_EQ(shots[1]->y, 50);
    EXPECT_GE(shots[1]->pattern, 0);
    EXPECT_LT(shots[1]->pattern, 3);
    EXPECT_EQ(test::played.size(), 2u);
  }
}

TEST_F(Attacks, RisingBombKeepsItsShipAndHatch) {
  EnemyDefine& e = place(0, 200, 60);
  e.AttackStage1_4(15, -5, 2);
  const auto shots = flying();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->kind, 4);
  EXPECT_EQ(shots[0]->owner, e.ownslot);
  EXPECT_EQ(shots[0]->owner2, 2);
  EXPECT_EQ(shots[0]->vy, -7.0f);
  EXPECT_EQ(shots[0]->damage, 10);
}

}  // namespace
