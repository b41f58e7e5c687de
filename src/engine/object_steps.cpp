// The stretches of the object pass that every stage runs alike.
#include "engine/collide.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"
#include "stage5/enemy_math.h"

namespace {

void spark(int16_t s, int x, int y) {
  const int entry = 18 + s;
  if (PlayerShotTable.has(entry)) {
    Draw(x, y, PlayerShotTable.width[entry], PlayerShotTable.height[entry], PlayerShotTable.sprite[entry]);
  }
}

}  // namespace

void DrawShots(bool (*pick)(const EnemyShotDefine&)) {
  for (const EnemyShotDefine& s : EnemyShot) {
    if (pick(s)) Draw(s);
  }
}

void PlayerShotsAndLaser() {
  for (const PlayerShotDefine& s : PlayerShot) {
    if (((s.state == 1 || s.state == 3) && s.x < 320) || (s.state == 2 && s.kind != 11)) Draw(s);
  }
  Collide6();
  for (int k = 0; k < kLaserLines; ++k) {
    const PlayerShot2TableDefine& t = PlayerShot2Table;
    if (t.life[k] != 0) Draw(t.x[k], t.y[k], t.width[k], t.height[k], t.sprite[k]);
  }
}

void ShipsAndFlashes() {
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
}

void Sparks() {
  if (Player.muzzle != 0 && Player.state == 1) {
    spark(Player.muzzle, Player.x + 23 - Player.width / 2, Player.y + 9 * Player.form - 9);
  }
  for (const EnemyDefine& e : Enemy) {
    if (e.state != 0 && e.hittimer != 0) spark(e.hittimer, e.x, e.y);
  }
}

void DrawStars() {
  if (staron != 1) return;
  for (const BackDefine& s : Star) {
    if (s.state != 0) DrawStencil(s.x, s.y, s.width, s.height, s.sprite);
  }
}
