// Stage 3's enemy shots in flight: exact and truncating steps, the fans that
// drift with the ground, the launchers' bursts and the boss's wide beam.
#include <cmath>

#include "stage3/enemies.h"
#include "stage5/shot_moves.h"

using namespace shotmove;

namespace {

bool out_of_bounds(const EnemyShotDefine& s) { return s.x > 320 || s.x < -20 || s.y > 144 || s.y < -10; }

void beam(EnemyShotDefine& s) {
  s.x = I16(s.x - 6);
  if (s.anim <= 15) {
    s.damage = I16(20 - s.anim);
    s.param = I16(s.anim / 5);
    ++s.anim;
  } else {
    s.damage = 5;
    s.param = 3;
  }
  show(s, 33 + s.param);
  if (s.x < -20) retire(s);
}

}  // namespace

void EnemyShotDefine::Move(PlayerDefine& player) {
  switch (kind) {
    case 1:
      exact_step(*this, vx);
      alternate(*this, 1, 17);
      break;
    case 2:
      if (param > 0) {
        const float dx = static_cast<float>(player.x - x), dy = static_cast<float>(player.y - y);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d == 0) {
          retire(*this);
          return;
        }
        vx = 2.0f * dx / d;
        vy = 2.0f * dy / d;
        --param;
      }
      step(*this);
      alternate(*this, 1, 17);
      break;
    case 3:
      step(*this);
      alternate(*this, 19, 20);
      break;
    case 4:
      // A burst on the rock moves with the ground and is gone after nine frames.
      if (state == 3) {
        ground_burst(*this);
        return;
      }
      step(*this);
      show(*this, 13);
      break;
    case 5:
      exact_step(*this, vx - static_cast<float>(ScrollSpeed));
      alternate(*this, 1, 17);
      break;
    case 6:
      step(*this);
      show(*this, 27 + anim % 4);
      anim = I16((anim + 1) % 4);
      break;
    case 9: beam(*this); return;
    default: retire(*this); return;
  }
  if (state == 2) burst(*this, PlayerShotTable, 4, 5);
  if (state != 0 && out_of_bounds(*this)) retire(*this);
}
