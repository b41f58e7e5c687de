// Stage 2's object pass: the beams first, every enemy shot drawn with its flip
// word, the terrain passes twice, and no third enemy pass.
#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

namespace {

template <class Pick>
void draw_shots(Pick pick) {
  for (const EnemyShotDefine& s : EnemyShot) {
    if (!pick(s) || !s.sprite) continue;
    GR.PutSprite(s.x, s.y, s.width, static_cast<int16_t>(s.height - 1), static_cast<uint8_t>(s.flip != 0), s.sprite);
  }
}

}  // namespace

void SpriteETC() {
  SpriteEnemy2();
  draw_shots([](const EnemyShotDefine& s) { return s.state == 1 && (s.kind == 7 || s.kind == 8); });
  Collide1();
  Collide7();
  Collide2();
  if (SecondPlayer.state == 1) Collide2_2();
  Collide3();
  EnemySpecial();
  draw_shots([](const EnemyShotDefine& s) { return s.state == 1 || s.state == 3; });
  Collide4();
  Collide9();
  PlayerShotsAndLaser();
  Collide3();
  Collide8();
  ShipsAndFlashes();
  draw_shots([](const EnemyShotDefine& s) { return s.state == 2; });
  Sparks();
  DrawStars();
  PutGauges();
}
