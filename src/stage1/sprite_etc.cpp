// Stage 1's object pass: collisions interleaved with the drawing of every
// object but the back tiles and the enemies, then the gauges.
#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

void SpriteETC() {
  Collide1();
  Collide7();
  Collide2();
  if (SecondPlayer.state == 1) Collide2_2();
  Collide3();
  Collide9();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 1; });
  Collide4();
  PlayerShotsAndLaser();
  Collide3();
  Collide8();
  ShipsAndFlashes();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 2; });
  Sparks();
  DrawStars();
  PutGauges();
}
