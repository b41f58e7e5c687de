// Stage 2's enemy shots in flight: integer positions moved by their velocity,
// the walkers' bombs on their arcs, and the emitters' standing beams.
#include "stage2/enemies.h"
#include "stage5/shot_moves.h"

using namespace shotmove;

namespace {

struct Arc {
  int step;
  int length;
  const int8_t* dy;
  const int8_t* frame;
};

constexpr int8_t kDy0[] = {-13, -7, -3, -1, 0, 1, 2, 5};
constexpr int8_t kFr0[] = {0, 1, 1, 2, 3, 4, 4, 5};
constexpr int8_t kDy1[] = {-13, -8, -6, -4, -4, -3, -2, -1, -1, -1, 0, 1, 1, 2, 2, 3, 3};
constexpr int8_t kFr1[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5};
constexpr int8_t kDy2[] = {-6, -6, -5, -5, -5, -4, -4, -4, -3, -3, -3, -2, -2, -2, -2, -1, -1, -1, 0, 0, 1, 1, 2, 3, 4};
constexpr int8_t kFr2[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};

constexpr Arc kArcs[4] = {{8, 8, kDy0, kFr0}, {6, 17, kDy1, kFr1}, {4, 25, kDy2, kFr2}, {6, 17, kDy1, kFr1}};

bool out_of_bounds(const EnemyShotDefine& s) { return s.x > 320 || s.x < -20 || s.y > 144 || s.y < -10; }

void bomb(EnemyShotDefine& s) {
  if (s.state == 3) {
    ground_burst(s);
    return;
  }
  const Arc& a = kArcs[s.param & 3];
  s.x = I16(s.x - ScrollSpeed - a.step);
  int frame = 5;
  if (s.anim < a.length) {
    s.y = I16(s.y + a.dy[s.anim]);
    frame = a.frame[s.anim];
    ++s.anim;
  } else {
    s.y = I16(s.y + s.anim / 10 + 6);
  }
  show(s, 21 + frame);
}

// A beam stands where it was fired until its count ends, it scrolls off or its
// emitter stops living.
void beam(EnemyShotDefine& s) {
  s.x = I16(s.x - ScrollSpeed);
  show(s, s.anim % 4 < 2 ? 31 : 32);
  if (s.kind == 8) s.flip = 1;
  s.anim = I16((s.anim + 1) % 40);
  const bool owner_alive = s.param >= 0 && s.param < kEnemyCount && Enemy[s.param].state == 1;
  if (s.anim >= 39 || s.x < -20 || !owner_alive) retire(s);
}

}  // namespace

void EnemyShotDefine::Move(PlayerDefine& player) {
  flip = 0;
  switch (kind) {
    case 1:
      x = I16(x + vx);
      if (y > 0) y = I16(y + vy);
      else y = I16(y - 1);  // at the top edge it drifts off upward
      alternate(*this, 1, 17);
      break;
    case 2:
      if (!home(*this, player)) return;
      alternate(*this, 13, 14);
      break;
    case 3:
      step(*this);
      alternate(*this, 19, 20);
      break;
    case 6:
      step(*this);
      show(*this, 27 + anim % 4);
      anim = I16((anim + 1) % 4);
      break;
    case 4:
      bomb(*this);
      if (state != 0 && out_of_bounds(*this)) retire(*this);
      return;
    case 7: case 8: beam(*this); return;
    default: return;
  }
  if (state == 2) burst(*this, PlayerShotTable, 4, 5);
  if (state != 0 && out_of_bounds(*this)) retire(*this);
}
