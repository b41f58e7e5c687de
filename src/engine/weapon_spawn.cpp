// Spawning the player's main shots and missiles.
#include <initializer_list>

#include "engine/effects.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

PlayerShotDefine& missile(int slot, int x, int y, int16_t mode) {
  PlayerShotDefine& s = LaunchShot(slot, 2, x, y, 7, 64, 0);
  s.mode = mode;
  return s;
}

}  // namespace

void ShowShot(PlayerShotDefine& s, int entry) {
  s.sprite = PlayerShotTable.sprite[entry];
  s.width = PlayerShotTable.width[entry];
  s.height = PlayerShotTable.height[entry];
}

PlayerShotDefine& LaunchShot(int slot, int16_t kind, int x, int y, int16_t speed, int sprite, int16_t power) {
  PlayerShotDefine& s = PlayerShot[slot];
  s.kind = kind;
  s.x = static_cast<int16_t>(x);
  s.y = static_cast<int16_t>(y);
  s.speed = speed;
  ShowShot(s, sprite);
  s.power = power;
  s.state = 1;
  s.counter = s.flight = s.mode = s.vstep = s.hitstep = 0;
  return s;
}

int16_t FreeShotSlot(int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (PlayerShot[i].state == 0) return static_cast<int16_t>(i);
  }
  return -1;
}

void PlayerDefine::FirstAttack(int16_t dx, int16_t dy) {
  const int px = x - width / 2 + dx + 8, py = y + dy - 8;
  const int16_t slot = FreeShotSlot(0, 23);
  if (slot >= 0) {
    const int power = Rules::kPowerByLevel ? shotlevel + 1 : shotlevel == 0 ? 1 : 2;
    LaunchShot(slot, 1, px, py, 10, shotlevel == 0 ? 0 : 78, static_cast<int16_t>(power));
    PlayEffect(Effect::kPlayerShot, x);
  }
  if (shotlevel == 2) TriShotAttack(static_cast<int16_t>(px), static_cast<int16_t>(py));
}

void PlayerDefine::TriShotAttack(int16_t px, int16_t py) {
  for (int16_t step : {-2, 2}) {
    const int16_t slot = FreeShotSlot(0, 24);
    if (slot < 0) return;
    LaunchShot(slot, 3, px, py, 10, 0, 1).vstep = step;
  }
}

void PlayerDefine::MissileAttack() {
  if (part2 <= 0) return;
  if (PlayerShot[41].state != 0 || PlayerShot[42].state != 0) {
    missileflag = 0;
    return;
  }
  missile(41, x + 8, y + height / 4 - 8, 0);
  missile(42, x + 8, y - height / 4 - 8, 2);
}

void PlayerDefine::MissileAttack2(int16_t px, int16_t py) {
  if (!Rules::kSplitMissileAlways && part2 <= 0) return;
  const int16_t slot = FreeShotSlot(15, 23);
  if (slot < 0) return;
  PlayerShotDefine& s = missile(slot, px, py, 1);
  // Waiting for the shots' next step: neither drawn nor tested this frame.
  if (Rules::kSplitMissileAlways) s.state = 255;
}
