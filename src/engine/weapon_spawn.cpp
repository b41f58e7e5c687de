// Spawning the player's shots and performing the special moves.
#include <algorithm>
#include <initializer_list>

#include "engine/collide.h"
#include "engine/effects.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

void show(PlayerShotDefine& s, int entry) {
  s.sprite = PlayerShotTable.sprite[entry];
  s.width = PlayerShotTable.width[entry];
  s.height = PlayerShotTable.height[entry];
}

// A new shot: everything a spawner does not set starts at 0.
PlayerShotDefine& launch(int slot, int16_t kind, int x, int y, int16_t speed, int sprite, int16_t power) {
  PlayerShotDefine& s = PlayerShot[slot];
  s.kind = kind;
  s.x = static_cast<int16_t>(x);
  s.y = static_cast<int16_t>(y);
  s.speed = speed;
  show(s, sprite);
  s.power = power;
  s.state = 1;
  s.counter = s.flight = s.mode = s.vstep = s.hitstep = 0;
  return s;
}

PlayerShotDefine& missile(int slot, int x, int y, int16_t mode) {
  PlayerShotDefine& s = launch(slot, 2, x, y, 7, 64, 0);
  s.mode = mode;
  return s;
}

bool beam_slots_free() {
  for (int i = 32; i <= 38; ++i) {
    if (PlayerShot[i].state != 0) return false;
  }
  return true;
}

bool fits_as_form1(const PlayerDefine& p) {
  const int w = p.width, h = p.height;
  for (int sx : {-1, 1}) {
    for (auto [dx, dy] : {std::pair{w / 4, -h / 2}, std::pair{w / 3, -h / 3}, std::pair{w / 4, h / 2},
                          std::pair{w / 3, h / 3}}) {
      if (Point(static_cast<int16_t>(p.x + sx * dx), static_cast<int16_t>(p.y + dy), kWallLo, kWallHi)) {
        return false;
      }
    }
  }
  return true;
}

constexpr int16_t kCosts[8] = {0, 5, 130, 8, 12, 15, 40, 40};

}  // namespace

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
    launch(slot, 1, px, py, 10, shotlevel == 0 ? 0 : 78, static_cast<int16_t>(shotlevel == 0 ? 1 : 2));
    PlayEffect(Effect::kPlayerShot, x);
  }
  if (shotlevel == 2) TriShotAttack(static_cast<int16_t>(px), static_cast<int16_t>(py));
}

void PlayerDefine::TriShotAttack(int16_t px, int16_t py) {
  for (int16_t step : {-2, 2}) {
    const int16_t slot = FreeShotSlot(0, 24);
    if (slot < 0) return;
    launch(slot, 3, px, py, 10, 0, 1).vstep = step;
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
  if (part2 <= 0) return;
  const int16_t slot = FreeShotSlot(15, 23);
  if (slot >= 0) missile(slot, px, py, 1);
}

int16_t PlayerDefine::SecondAttack() {
  const int16_t cost = special >= 1 && special <= 7 ? kCosts[special] : 0;
  bool done = false;
  if (psychoenergy >= cost) {
    switch (special) {
      case 1:
        if (const int16_t slot = FreeShotSlot(24, 31); slot >= 0) {
          launch(slot, 10, x - 7, y + 8 * form - 8, 8, 10, 12).hitstep = -2;
          muzzle = 1;
          PlayEffect(Effect::kFball, x);
          done = true;
        }
        break;
      case 2:
        if (beam_slots_free()) {
          for (int k = 0; k < kBeamSegments; ++k) {
            PlayerShotDefine& s = launch(32 + k, 11, 0, y + 8 * form - 8, 0, 13, 4);
            s.x = static_cast<int16_t>(x + PSX(0, 0) + s.width / 2 - width / 2);
            s.state = k == 0 ? 1 : 3;
          }
          done = true;
        }
        break;
      case 3:
        if (PlayerShot[40].state == 0) {
          launch(40, 12, x - 3, y, 0, 30, 2);
          done = true;
        }
        break;
      case 4:
        if (PlayerShot[40].state == 0) {
          launch(40, 13, x - width / 2 + 20, y + 9 * form - 9, 0, 34, 20);
          done = true;
        }
        break;
      case 5:
        if (form == 1 && !fits_as_form1(*this)) {
          ShowMessage(9);
          break;
        }
        transstep = 0;
        form2tilt = 6;
        done = true;
        break;
      case 6:
        energy = static_cast<int16_t>(std::min(130, energy + 50));
        flash = 10;
        done = true;
        break;
      case 7:
        part1 = part2 = part3 = 22;
        flash = 5;
        done = true;
        break;
      default: break;
    }
  }
  if (!done) {
    special = 0;
    return 0;
  }
  psychoenergy = static_cast<int16_t>(psychoenergy - cost);
  return 1;
}
