// Stage 4's object pass: no terrain passes, every enemy shot drawn, the stars
// over every colour of open space, and the enemies once more on top.
#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

void SpriteEnemy3() {
  for (EnemyDefine& e : Enemy) {
    if (e.state != 0) PutEnemy(e);
  }
}

void SpriteETC() {
  SpriteEnemy2();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 1 && s.kind == 7; });
  Collide1();
  Collide7();
  Collide2();
  if (SecondPlayer.state == 1) Collide2_2();
  EnemySpecial();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 1 || s.state == 3; });
  Collide9();
  PlayerShotsAndLaser();
  Collide8();
  ShipsAndFlashes();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 2; });
  Sparks();
  if (staron == 1) {
    for (const BackDefine& s : Star) {
      if (s.state == 0 || !s.sprite) continue;
      GR.PutSpriteStencilGroup(s.x, s.y, s.width, static_cast<int16_t>(s.height - 1), kSpaceLo, kSpaceHi, s.sprite);
    }
  }
  SpriteEnemy3();
  PutGauges();
}
