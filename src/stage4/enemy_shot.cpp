// Stage 4's enemy shots in flight: most keep flying while they explode; the
// laser segments sit where their ship puts them; the boss laser grows at its
// muzzle and then shoots off to the left.
#include "stage5/shot_moves.h"

using namespace shotmove;

namespace {

// A frame that keeps the shot's size.
void picture(EnemyShotDefine& s, int entry) { s.sprite = EnemyShotTable.sprite[entry]; }

// Motion and frames of the kinds that fly on in every state; false when the
// shot was removed.
bool fly(EnemyShotDefine& s, const PlayerDefine& p) {
  switch (s.kind) {
    case 1: exact_step(s, s.vx); alternate(s, 1, 17); break;
    case 2: if (!home(s, p)) return false; alternate(s, 13, 14); break;
    case 3: exact_step(s, s.vx); alternate(s, 19, 20); break;
    case 5: exact_step(s, s.vx - ScrollSpeed); alternate(s, 1, 17); break;
    case 6: step(s); show(s, 31 + s.anim % 4); ++s.anim; break;
    case 8: step(s); break;
    case 9: s.x = static_cast<int16_t>(s.x - 8); picture(s, 0); break;
    default: break;
  }
  return true;
}

// A shot that charges at its origin for six frames (entries first, first + 1,
// first + 2), then flies with `flying`.
void charge_then(EnemyShotDefine& s, int first, void (*flying)(EnemyShotDefine&)) {
  if (charging(s, first)) flying(s);
  ++s.anim;
}

void drift(EnemyShotDefine& s) {
  const int16_t c = s.anim++;
  if (c >= 5) {
    show(s, s.anim % 2 == 0 ? 9 : 10);
  } else {
    s.y = static_cast<int16_t>(s.y + (s.param != 0 ? 2 : -2));
    picture(s, 8);
  }
}

void boss_laser(EnemyShotDefine& s) {
  if (s.anim < 7) {
    s.x = s.ox;
    s.y = s.oy;
    show(s, 35 + s.anim);
    ++s.anim;
  } else {
    s.x = static_cast<int16_t>(s.x - 24);
    show(s, 41);
  }
}

bool out_of_bounds(const EnemyShotDefine& s) { return s.x > 320 || s.x < -20 || s.y > 144 || s.y < -10; }

}  // namespace

void EnemyShotDefine::Move(PlayerDefine& player) {
  switch (kind) {
    case 4:
      if (state == 1) {
        charge_then(*this, 21, [](EnemyShotDefine& s) {
          s.y = static_cast<int16_t>(s.y + s.vy);
          show(s, 24 + s.anim % 2);
        });
      }
      break;
    case 7:
      if (state == 1) {
        charge_then(*this, 26, [](EnemyShotDefine& s) {
          s.x = static_cast<int16_t>(s.x + s.vx);
          show(s, 29);
        });
      }
      break;
    case 10:
      if (state == 1) x = static_cast<int16_t>(x - 6);
      drift(*this);
      break;
    case 11:
      // Placed by its ship, which alone frees it.
      x = ox;
      y = oy;
      return;
    case 12:
      boss_laser(*this);
      if (out_of_bounds(*this) || frame == 9) retire(*this);
      return;
    default:
      if (!fly(*this, player)) return;
      break;
  }
  if (kind < 1 || kind > 10) return;
  if (state == 2 && kind != 4 && kind != 10) {
    burst(*this, PlayerShotTable, 4, 5);
  } else if (state == 3) {
    x = static_cast<int16_t>(x - ScrollSpeed);
    damage = 5;
    burst(*this, PlayerShotTable, 70, 9);
  }
  if (state != 0 && out_of_bounds(*this)) retire(*this);
}
