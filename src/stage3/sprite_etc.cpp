// Stage 3's object pass: every enemy shot flying or bursting drawn in the
// shot step; no star layer, no foreground tiles and no third enemy pass.
#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

void SpriteETC() {
  SpriteEnemy2();
  Collide1();
  Collide7();
  Collide2();
  if (SecondPlayer.state == 1) Collide2_2();
  Collide3();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 1 || s.state == 3; });
  Collide4();
  Collide9();
  PlayerShotsAndLaser();
  Collide3();
  Collide8();
  ShipsAndFlashes();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 2; });
  Sparks();
  if (BossEnergyMax == 0) BossEnergyMax = 100;
  PutGauges();
}
