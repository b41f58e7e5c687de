// Stage 5's enemy shots in flight.
#include "stage5/shot_moves.h"

using namespace shotmove;

namespace {

constexpr int16_t kBombSteps[3][14] = {
    {-6, -4, -3, -3, -2, -1, 0, 1, 2, 3, 6, 6, 9, 15},
    {-3, -2, -2, -1, 0, 0, 1, 1, 2, 4, 4, 5, 10, 15},
    {-7, -4, -3, -3, -2, -1, 0, 0, 2, 3, 3, 5, 5, 7},
};
constexpr int16_t kBombFall[3] = {25, 20, 30};
constexpr int16_t kBombDrift[3] = {-2, -3, -1};

void fly(EnemyShotDefine& s, const PlayerDefine& p) {
  switch (s.kind) {
    case 0: case 8: case 11: step(s); break;
    case 1: exact_step(s, s.vx); alternate(s, 1, 17); break;
    case 2: if (home(s, p)) alternate(s, 13, 14); break;
    case 3: exact_step(s, s.vx); alternate(s, 19, 20); break;
    case 4:
      if (charging(s, 21)) {
        s.y = static_cast<int16_t>(s.y + s.vy);
        show(s, 24 + s.anim % 2);
      }
      ++s.anim;
      break;
    case 5: exact_step(s, s.vx - ScrollSpeed); alternate(s, 1, 17); break;
    case 6: step(s); show(s, 30); break;
    case 7:
      if (charging(s, 31)) {
        s.x = static_cast<int16_t>(s.x + s.vx);
        show(s, 34);
      }
      ++s.anim;
      break;
    case 9: s.x = static_cast<int16_t>(s.x - 8); show(s, 0); break;
    case 10:
      s.x = static_cast<int16_t>(s.x - 6);
      if (s.anim < 5) {
        s.y = static_cast<int16_t>(s.y + (s.param != 0 ? 2 : -2));
        show(s, 8);
      } else {
        show(s, s.anim % 2 == 0 ? 9 : 10);
      }
      ++s.anim;
      break;
    case 12: step(s); show(s, 35); break;
    case 13: {
      const int p = s.pattern >= 0 && s.pattern <= 2 ? s.pattern : 0;
      s.x = static_cast<int16_t>(s.x + kBombDrift[p]);
      s.y = static_cast<int16_t>(s.y + (s.anim < 14 ? kBombSteps[p][s.anim] : kBombFall[p]));
      ++s.anim;
      show(s, 26 + s.frame);
      s.frame = static_cast<int16_t>((s.frame + 1) % 4);
      break;
    }
    default: break;
  }
}

}  // namespace

void EnemyShotDefine::Move(PlayerDefine& player) {
  if (state == 1) {
    fly(*this, player);
  } else if (state == 2) {
    if (kind == 13) {
      retire(*this);
      return;
    }
    if (kind == 12) burst(*this, EnemyShotTable, 35, 4);
    else burst(*this, PlayerShotTable, 4, 5);
  } else if (state == 3) {
    x = static_cast<int16_t>(x - ScrollSpeed);
    damage = 5;
    burst(*this, PlayerShotTable, 70, 9);
  }
  if (state == 0) return;
  if (kind == 13) {
    if (x < -width / 2 || y > 144 + height / 2 || y < -height / 2) retire(*this);
    return;
  }
  if ((kind != 0 && x > 320) || x < -20 || y > 144 || y < -10) retire(*this);
}
