// Stage 3's ship: ramming by its centre, and Ctrl read live even in a replay.
#include "engine/collide.h"
#include "engine/key_readers.h"
#include "engine/keys.h"
#include "engine/player.h"
#include "qvaclass/keyboard.h"
#include "stage3/enemies.h"
#include "stage5/world.h"

namespace {

using Ship = test::World;

int16_t nothing_held(int16_t) { return 0; }

TEST_F(Ship, AnEnemyUnderTheShipsCentreAloneIsRammed) {
  Player.x = 100;
  Player.y = 70;
  Player.width = 32;
  Player.height = 16;
  EnemyDefine& e = Enemy[stage3::_SetEnemy(100, 70, 5)];
  const int16_t hp = e.hitpoint, energy = Player.energy;
  paint(100, 70, 170);
  Collide2();
  EXPECT_LT(e.hitpoint, hp);
  EXPECT_EQ(Player.energy, energy - 5);
}

TEST_F(Ship, CtrlIsReadLiveWhileTheReadersSayNothing) {
  GetKS = nothing_held;
  Player.x = 100;
  Player.y = 70;
  _KS[kCtrl] = 1;
  _KS[kRight] = 1;
  PlayerMove();
  EXPECT_EQ(Player.x, 100) << "Ctrl held: the ship does not steer";
  _KS[kCtrl] = 0;
  GetKS = GetKSNormal;
  PlayerMove();
  EXPECT_GT(Player.x, 100);
}

}  // namespace
