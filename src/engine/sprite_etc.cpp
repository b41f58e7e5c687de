// The object pass: collisions interleaved with the drawing of every object
// but the back tiles and the living enemies, then the gauges.
#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

namespace {

struct FixedStar {
  uint8_t sprite;
  int16_t x, y;
};

constexpr FixedStar kFixedStars[40] = {
    {4, 120, 50}, {2, 30, 10},   {1, 280, 100}, {0, 200, 50},  {2, 180, 110}, {1, 40, 100},  {0, 300, 120},
    {2, 250, 60}, {1, 143, 59},  {1, 100, 43},  {0, 214, 73},  {0, 150, 94},  {1, 142, 121}, {0, 232, 23},
    {2, 52, 52},  {2, 264, 101}, {0, 50, 89},   {0, 90, 20},   {0, 270, 64},  {1, 150, 100}, {1, 137, 37},
    {1, 60, 88},  {2, 120, 110}, {2, 290, 88},  {3, 27, 56},   {3, 144, 100}, {3, 170, 77},  {3, 118, 33},
    {2, 210, 90}, {0, 250, 32},  {3, 302, 103}, {1, 99, 10},   {1, 60, 102},  {2, 170, 57},  {3, 180, 30},
    {0, 140, 60}, {1, 88, 10},   {2, 49, 50},   {3, 122, 2},   {0, 311, 67},
};

}  // namespace

void SpriteEnemy3() {
  for (EnemyDefine& e : Enemy) {
    if (e.kind == 13 && e.state != 0 && e.state != 1) PutEnemy(e);
  }
}

void PutBackGround() {
  for (const FixedStar& s : kFixedStars) {
    DrawStencil(s.x, s.y, StarTable.width[s.sprite], StarTable.height[s.sprite], StarTable.sprite[s.sprite]);
  }
}

void SpriteETC() {
  SpriteEnemy2();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 1 && s.kind == 7; });
  Collide1();
  Collide7();
  Collide2();
  if (SecondPlayer.state == 1) Collide2_2();
  Collide3();
  EnemySpecial();
  DrawShots([](const EnemyShotDefine& s) { return (s.state == 1 || s.state == 3) && s.kind != 12; });
  Collide4();
  Collide9();
  PlayerShotsAndLaser();
  Collide3();
  Collide8();
  ShipsAndFlashes();
  DrawShots([](const EnemyShotDefine& s) { return s.state == 2; });
  Sparks();
  DrawStars();
  PutBackGround();
  SpriteEnemy3();
  PutGauges();
}
