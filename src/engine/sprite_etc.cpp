// The object pass: collisions interleaved with the drawing of every object
// but the back tiles and the living enemies, then the gauges.
#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

namespace {

void draw_shots(bool (*pick)(const EnemyShotDefine&)) {
  for (const EnemyShotDefine& s : EnemyShot) {
    if (pick(s)) Draw(s);
  }
}

}  // namespace

void SpriteETC() {
  SpriteEnemy2();
  draw_shots([](const EnemyShotDefine& s) { return s.state == 1 && s.kind == 7; });
  Collide1();
  Collide7();
  Collide2();
  if (SecondPlayer.state == 1) Collide2_2();
  Collide3();
  EnemySpecial();
  draw_shots([](const EnemyShotDefine& s) { return (s.state == 1 || s.state == 3) && s.kind != 12; });
  Collide4();
  Collide9();
  ShotsAndShips();
  draw_shots([](const EnemyShotDefine& s) { return s.state == 2; });
  SparksAndStars();
  PutBackGround();
  SpriteEnemy3();
  PutGauges();
}
