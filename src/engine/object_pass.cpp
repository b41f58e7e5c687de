#include "engine/object_pass.h"

#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/world.h"
#include "stage5/enemy_math.h"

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

// An enemy drawn with the hit flash when its hit points changed since it was
// last drawn.
void put_enemy(EnemyDefine& e) {
  if (e.hitpoint != e.oldhitpoint) {
    e.Put(1);
    e.oldhitpoint = e.hitpoint;
  } else {
    e.Put(0);
  }
}

void stencil(int x, int y, int w, int h, const uint8_t* sprite) {
  if (sprite) {
    GR.PutSpriteStencil(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
                        static_cast<int16_t>(h - 1), kSky, sprite);
  }
}

void draw_shots(bool (*pick)(const EnemyShotDefine&)) {
  for (const EnemyShotDefine& s : EnemyShot) {
    if (pick(s)) Draw(s);
  }
}

void spark(int16_t s, int x, int y) {
  const int entry = 18 + s;
  if (PlayerShotTable.has(entry)) {
    Draw(x, y, PlayerShotTable.width[entry], PlayerShotTable.height[entry], PlayerShotTable.sprite[entry]);
  }
}

}  // namespace

void PutBG() {
  if (rbcount != 0) {
    for (const BackTileDefine& t : BackTile) {
      if (t.active) Draw(t);
    }
  }
  if (rbcount >= 0) rbcount = static_cast<int16_t>((rbcount + 1) % 2);
}

void SpriteEnemy() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == 1) put_enemy(e);
  }
}

void SpriteEnemy2() {
  for (EnemyDefine& e : Enemy) {
    if (e.state != 0 && e.state != 1) put_enemy(e);
  }
}

void SpriteEnemy3() {
  for (EnemyDefine& e : Enemy) {
    if (e.kind == 13 && e.state != 0 && e.state != 1) put_enemy(e);
  }
}

void PutBackGround() {
  for (const FixedStar& s : kFixedStars) {
    stencil(s.x, s.y, StarTable.width[s.sprite], StarTable.height[s.sprite], StarTable.sprite[s.sprite]);
  }
}

void EnemySpecial() {}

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
  for (const PlayerShotDefine& s : PlayerShot) {
    if (((s.state == 1 || s.state == 3) && s.x < 320) || (s.state == 2 && s.kind != 11)) Draw(s);
  }
  Collide6();
  for (int k = 0; k < kLaserLines; ++k) {
    const PlayerShot2TableDefine& t = PlayerShot2Table;
    if (t.life[k] != 0) Draw(t.x[k], t.y[k], t.width[k], t.height[k], t.sprite[k]);
  }
  Collide3();
  Collide8();
  for (const ItemDefine& i : Item) {
    if (i.state != 0) Draw(i);
  }
  if (Player.state == 1) Draw(Player);
  Collide5();
  if (SecondPlayer.state == 1) Draw(SecondPlayer);
  if (SecondPlayer.state == 3) DrawSilhouette(SecondPlayer, static_cast<uint8_t>(random(256)));
  if (SecondPlayer.state == 1) Collide5_2();
  if (Player.energy != oldenergy && Player.state == 1) DrawSilhouette(Player, 16);
  if (SecondPlayer.energy != SecondPlayer.oldenergy) DrawSilhouette(SecondPlayer, 16);
  if (Player.flash != 0) DrawSilhouette(Player, Player.flash % 2 == 0 ? 25 : 26);
  draw_shots([](const EnemyShotDefine& s) { return s.state == 2; });
  if (Player.muzzle != 0 && Player.state == 1) {
    spark(Player.muzzle, Player.x + 23 - Player.width / 2, Player.y + 9 * Player.form - 9);
  }
  for (const EnemyDefine& e : Enemy) {
    if (e.state != 0 && e.hittimer != 0) spark(e.hittimer, e.x, e.y);
  }
  if (staron == 1) {
    for (const BackDefine& s : Star) {
      if (s.state != 0) stencil(s.x, s.y, s.width, s.height, s.sprite);
    }
  }
  PutBackGround();
  SpriteEnemy3();
  PutGauges();
}
