// The special moves: what each costs and what it starts.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/collide.h"
#include "engine/effects.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

bool fits_as_form1(const PlayerDefine& p) {
  const int w = p.width, h = p.height;
  const int v = Rules::kTransformFullHeight ? h : h / 2;  // the probes right above and below
  for (int sx : {-1, 1}) {
    for (auto [dx, dy] : {std::pair{w / 4, -v}, std::pair{w / 3, -h / 3}, std::pair{w / 4, v},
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

int16_t PlayerDefine::SecondAttack() {
  const int16_t cost = special >= 1 && special <= 7 ? kCosts[special] : 0;
  bool done = false;
  if (psychoenergy >= cost) {
    switch (special) {
      case 1:
        if (const int16_t slot = FreeShotSlot(24, 31); slot >= 0) {
          LaunchShot(slot, 10, x - 7, y + 8 * form - 8, 8, 10, 12).hitstep = -2;
          muzzle = 1;
          PlayEffect(Effect::kFball, x);
          done = true;
        }
        break;
      case 2:
        // The beam's own slots: a finished beam leaves its segments there.
        for (int k = 0; k < Rules::kBeamSegments; ++k) {
          PlayerShotDefine& s = LaunchShot(32 + k, 11, 0, y + 8 * form - 8, 0, 13, 4);
          s.x = static_cast<int16_t>(Rules::kBeamStartByShipWidth ? x + PSX(0, 0) + width / Rules::kBeamWidthDivisor
                                                                  : x + PSX(0, 0) + s.width / 2 - width / 2);
          s.state = k == 0 ? 1 : 3;
        }
        done = true;
        break;
      case 3:
        if (PlayerShot[40].state == 0) {
          LaunchShot(40, 12, x - 3, y, 0, 30, 2);
          done = true;
        }
        break;
      case 4:
        if (PlayerShot[40].state == 0) {
          LaunchShot(40, 13, x - width / 2 + 20, y + 9 * form - 9, 0, 34, 20);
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
        flash = Rules::kEnergyFlash;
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
