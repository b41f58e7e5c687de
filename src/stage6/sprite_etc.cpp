// Stage 6's object pass: the lightning tested after the ramming, every
// enemy shot drawn in one step, no stars, no terrain passes.
#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/object_pass.h"
#include "engine/world.h"

void SpriteETC() {
  SpriteEnemy2();
  Collide1();
  Collide7();
  Collide2();
  CollideLightning();
  if (SecondPlayer.state == 1) Collide2_2();
  EnemySpecial();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 1 || s.state == 3; });
  PlayerShotsAndLaser();
  Collide8();
  ShipsAndFlashes();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 2; });
  Sparks();
  PutGauges();
}
