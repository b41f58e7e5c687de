// Stage 3's enemy shots: the wide beam, the burst on the rock and the volleys.
#include "engine/collide.h"
#include "stage3/enemies.h"
#include "stage5/world.h"

namespace {

using Shots = test::World;

EnemyShotDefine& first_shot() { return EnemyShot[0]; }

TEST_F(Shots, TheWideBeamGrowsAndWeakens) {
  EnemyDefine& boss = Enemy[stage3::_SetEnemy(250, 72, 20)];
  boss.AttackStage1_Boss();
  EnemyShotDefine& b = first_shot();
  ASSERT_EQ(b.kind, 9);
  for (int f = 0; f < 20; ++f) {
    b.Move(Player);
    EXPECT_EQ(b.damage, f <= 15 ? 20 - f : 5) << f;
    EXPECT_EQ(b.sprite, EnemyShotTable.sprite[33 + (f <= 15 ? f / 5 : 3)]) << f;
  }
}

TEST_F(Shots, TheWideBeamNeverHitsTheShip) {
  EnemyDefine& boss = Enemy[stage3::_SetEnemy(250, 72, 20)];
  boss.AttackStage1_Boss();
  EnemyShotDefine& b = first_shot();
  Player.x = b.x;
  Player.y = b.y;
  paint_rect(b.x - 20, b.y - 20, 40, 40, 20);
  const int16_t energy = Player.energy;
  Collide5();
  EXPECT_EQ(Player.energy, energy);
}

TEST_F(Shots, ABurstOnTheRockScrollsAndEndsAtItsNinthFrame) {
  EnemyDefine& l = Enemy[stage3::_SetEnemy(200, 70, 9)];
  l.AttackStage1_6(-20, 5, -8, 0);
  EnemyShotDefine& s = first_shot();
  s.state = 3;
  ScrollSpeed = 2;
  const int16_t x = s.x;
  for (int f = 0; f < 8; ++f) s.Move(Player);
  EXPECT_EQ(s.state, 3);
  EXPECT_EQ(s.x, x - 16);
  EXPECT_EQ(s.damage, 5);
  s.Move(Player);
  EXPECT_EQ(s.state, 0);
}

TEST_F(Shots, AVolleyAtAShipStraightLeft) {
  EnemyDefine& boss = Enemy[stage3::_SetEnemy(250, 72, 20)];
  Player.x = 50;
  Player.y = 72;
  boss.AttackStage1_Boss2(0, 0);
  const float vx[3] = {-5.0f, -4.33f, -4.33f}, vy[3] = {0.0f, 2.5f, -2.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(EnemyShot[i].vx, vx[i], 0.01f) << i;
    EXPECT_NEAR(EnemyShot[i].vy, vy[i], 0.01f) << i;
  }
}

TEST_F(Shots, AShotLeftAboveTheTopRisesOnePixelAFrame) {
  EnemyDefine& t = Enemy[stage3::_SetEnemy(200, 70, 3)];
  Player.x = 200;
  Player.y = 140;
  t.AttackStage1_1(0, 0);
  EnemyShotDefine& s = first_shot();
  s.fy = s.y = -7;
  s.Move(Player);
  EXPECT_EQ(s.y, -8);
}

}  // namespace
