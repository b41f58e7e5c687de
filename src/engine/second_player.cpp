// The second ship: summoned by the player, steered with its own keys.
#include <algorithm>

#include "engine/collide.h"
#include "engine/keys.h"
#include "engine/spawn.h"
#include "engine/world.h"

constinit SecondPlayerDefine SecondPlayer;

namespace {

void show(SecondPlayerDefine& p, int i) {
  p.sprite = p.sprites[i];
  p.width = p.widths[i];
  p.height = p.heights[i];
}

bool on_wall(const SecondPlayerDefine& p) {
  const int w = p.width, h = p.height;
  const int points[6][2] = {{-w / 2, 0}, {w / 2, 0}, {-w / 6, -h / 2}, {w / 6, -h / 2}, {-w / 6, h / 2}, {w / 6, h / 2}};
  for (const auto& pt : points) {
    if (Point(static_cast<int16_t>(p.x + pt[0]), static_cast<int16_t>(p.y + pt[1]), kWallLo, kWallHi)) return true;
  }
  return false;
}

}  // namespace

void SecondPlayerDefine::Move() {
  if (state == 3) {
    if (x < 20) {
      x = static_cast<int16_t>(x + 3);
      return;
    }
    if (entrycount++ == 20) {
      state = 1;
      entrycount = 0;
    }
  }
  show(*this, 0);
  if (_KS[k2] && !_KS[kS]) {
    y = static_cast<int16_t>(y - 3);
    show(*this, 1);
  }
  if (_KS[kS] && !_KS[k2]) {
    y = static_cast<int16_t>(y + 3);
    show(*this, 2);
  }
  if (_KS[kQ]) x = static_cast<int16_t>(x - 3);
  if (_KS[kE]) x = static_cast<int16_t>(x + 3);
  x = std::clamp<int16_t>(x, 20, 300);
  if (y < 5) y = 5;
  if (y >= 140) y = 139;
  if ((on_wall(*this) || energy < 0) && PlaceDebris(x, y)) state = 0;
}

void SecondPlayerDefine::Attack() {
  if (!_KS[kTab]) return;
  if (form2tilt++ >= 4) {
    form2tilt = 0;
    FirstAttack(5, 8);
  }
}
