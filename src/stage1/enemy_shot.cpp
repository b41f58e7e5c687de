// Stage 1's enemy shots in flight, their hit explosions and their end.
#include <cmath>

#include "engine/world.h"

namespace {

void show(EnemyShotDefine& s, int entry) {
  s.sprite = EnemyShotTable.sprite[entry];
  s.width = EnemyShotTable.width[entry];
  s.height = EnemyShotTable.height[entry];
}

void alternate(EnemyShotDefine& s, int a, int b) {
  show(s, s.toggle == 0 ? a : b);
  s.toggle = static_cast<int16_t>(s.toggle == 0 ? 1 : 0);
}

// The cast cuts toward zero and the fraction is not carried over: from 100, a speed of 1.5 gives
// 101 and one of -1.5 gives 98.
int16_t moved(int16_t v, float d) { return static_cast<int16_t>(static_cast<float>(v) + d); }

void step(EnemyShotDefine& s) {
  s.x = moved(s.x, s.vx);
  s.y = moved(s.y, s.vy);
}

void retire(EnemyShotDefine& s) {
  s.state = 0;
  // Without this the next shot in the slot would begin its hit explosion part of the way through.
  s.hitcount = 0;
}

// A growing beam follows its anchor; then it flies.
void beam(EnemyShotDefine& s) {
  // The first eight calls are the growth: growth 1 and 2 show entry 8, 3 to 5 entry 9, 6 to 8
  // entry 10. From the ninth call on the beam flies with entry 11.
  const int16_t before = s.growth++;
  if (before < 8) {
    const int g = s.growth / 3;
    // The width used here is still that of the sprite shown last, because show comes after the
    // placing.
    s.x = static_cast<int16_t>(g == 0 ? s.ax : s.ax - s.width / 2);
    s.y = static_cast<int16_t>(s.ay + 5);
    show(s, 8 + g);
    return;
  }
  s.x = moved(s.x, s.vx);
  show(s, 11);
}

void fly(EnemyShotDefine& s, const PlayerDefine& p) {
  switch (s.kind) {
    case 0:
    case 2:
    case 3: step(s); break;
    case 1:
      s.x = moved(s.x, s.vx);
      // At y = 0 or above, the shot climbs one row a frame whatever vy says, until gone ends it
      // below -10.
      s.y = s.y <= 0 ? static_cast<int16_t>(s.y - 1) : moved(s.y, s.vy);
      alternate(s, 1, 17);
      break;
    case 4: {
      const float dx = static_cast<float>(p.x - s.x), dy = static_cast<float>(p.y - s.y);
      const float d = std::sqrt(dx * dx + dy * dy);
      // A shot exactly on the ship has no direction, and the division below would be by 0, so it
      // ends here.
      if (d == 0) {
        retire(s);
        s.vx = s.vy = 0;
        return;
      }
      // The direction is scaled to a speed of 4 and taken anew each frame, so the shot homes: dx =
      // 30 and dy = 40 give d = 50 and a velocity of 2.4, 3.2.
      s.vx = 4 * dx / d;
      s.vy = 4 * dy / d;
      step(s);
      alternate(s, 1, 17);
      break;
    }
    case 5:
      step(s);
      alternate(s, 19, 20);
      break;
    case 10: beam(s); break;
    case 11:
      s.x = moved(s.x, s.vx);
      alternate(s, 12, 18);
      break;
    case 12:
      step(s);
      alternate(s, 1, 17);
      break;
    default: break;
  }
}

bool heavy(const EnemyShotDefine& s) { return s.kind == 3 || s.kind == 10 || s.kind == 11; }

void hit(EnemyShotDefine& s) {
  const int c = s.hitcount++;
  if (heavy(s)) {
    // Heavy shots explode for seven calls, with entries 5, 5, 6, 6, 7, 7 and 8. The others last
    // five calls, entries 4 to 8 of the player's shot table, and the next call retires them.
    if (c >= 7) return retire(s);
    show(s, 5 + c / 2);
    return;
  }
  const int entry = 4 + c;
  if (c >= 5) return retire(s);
  s.sprite = PlayerShotTable.sprite[entry];
  s.height = PlayerShotTable.height[entry];
}

bool gone(const EnemyShotDefine& s) {
  switch (s.kind) {
    case 0: return s.x < -20 || s.y > 144 || s.y < -10;
    case 3:
    case 11: return s.x < -30;
    // A beam still growing is held at its anchor, so the left edge does not end it.
    case 10: return s.growth > 8 && s.x < -30;
    default: return s.x > 320 || s.x < -20 || s.y > 144 || s.y < -10;
  }
}

}  // namespace

void EnemyShotDefine::Move(PlayerDefine& player) {
  // Kinds 6 to 9 are neither moved nor retired by this method.
  if (kind >= 6 && kind <= 9) return;
  if (state == 1 || state == 2) fly(*this, player);
  if (state == 0) return;
  // A shot that has hit flies on while it explodes. This runs after fly so that the explosion's
  // sprite replaces the flying one.
  if (state == 2) hit(*this);
  if (state != 0 && gone(*this)) retire(*this);
}
