// Kind 14, the walking fortress, and its three parts: the gun (15), the pod
// (16) and the hatch (17), whose slots it keeps in w1..w3.
#include "stage2/enemies.h"

namespace {

struct Part {
  int16_t kind;
  int dx;
};
constexpr Part kParts[3] = {{15, 2}, {16, 34}, {17, -30}};

int16_t& link(EnemyDefine& e, int k) { return k == 0 ? e.w1 : k == 1 ? e.w2 : e.w3; }

// The part of link k, when its slot still holds a live enemy of its kind.
EnemyDefine* part(EnemyDefine& e, int k) {
  const int16_t p = link(e, k);
  if (p < 0 || p >= kEnemyCount) return nullptr;
  EnemyDefine& q = Enemy[p];
  return q.state != 0 && q.kind == kParts[k].kind ? &q : nullptr;
}

bool wall_ahead(const EnemyDefine& e) {
  const int x = e.x + e.width + 3;
  for (int y : {e.y - e.height / 2 + 4, e.y - e.height / 4, e.y + e.height / 4, e.y + e.height / 2 - 4}) {
    if (TerrainAt(x, y)) return true;
  }
  return !TerrainAt(x, e.y + e.height / 2 + 8);  // the floor ends ahead
}

}  // namespace

void EnemyDefine::MoveStage1_15() {
  if (state == 4) {
    ScrollWithGround(*this);
    ExploseN(I16(x - width), I16(y - height / 2), I16(x + width), I16(y + height / 2), 30);
    if (w2++ > 27) Explose1();
    return;
  }
  const int entry = Tables::kRowLength * 10;
  sprite = SpriteTable.sprite[entry + (w5 >= 0 && w5 <= 2 ? w5 : 0)];
  width = SpriteTable.width[entry];
  height = SpriteTable.height[entry];
  ScrollWithGround(*this);
  if (w4 == 0) {
    if (x < 150) w4 = 1;
  } else {
    x = I16(x + 3);
    if (wall_ahead(*this)) {
      x = I16(x - 3);
      w4 = 0;
    } else {
      w5 = I16((w5 + 1) % 3);
    }
    if (x > 280) w4 = 0;
  }
  for (int k = 0; k < 3; ++k) {
    if (EnemyDefine* q = part(*this, k)) q->x = I16(x + kParts[k].dx);
    else link(*this, k) = -1;
  }
  if (x < -width) {
    for (int k = 0; k < 3; ++k) {
      if (EnemyDefine* q = part(*this, k); q && q->state == 1) q->state = 0;
    }
    state = 0;
  }
}

// The gun: five volleys of three in every 76 frames.
void EnemyDefine::MoveStage1_16() {
  if (state == 4) {
    ExploseN(I16(x - 15), I16(y - 15), I16(x + 15), I16(y + 15), 10);
    if (w2++ > 7) Explose1();
    return;
  }
  ShowRow(*this, 12, 0);
  const int16_t c = w1++;
  if (c > 50 && w1 % 5 == 0) {
    AttackStage1_6(-14, 0, -8, 0);
    AttackStage1_6(-13, -5, -7, -2);
    AttackStage1_6(-10, -11, -6, -4);
  }
  if (w1 >= 76) w1 = 0;
}

// The pod: a homing shot every 42 frames.
void EnemyDefine::MoveStage1_17() {
  if (state == 4) {
    Explose1();
    return;
  }
  ShowRow(*this, 13, 0);
  if (w1++ > 40) {
    AttackStage1_2(0, 0, 40);
    w1 = 0;
  }
}

// The hatch: closed for 42 frames, opens, fires three shots, closes.
void EnemyDefine::MoveStage1_18() {
  if (state == 4) {
    Explose1();
    return;
  }
  switch (w1) {
    case 0:
      ShowRow(*this, 11, 0);
      if (++w2 >= 42) {
        w1 = 1;
        w2 = 0;
      }
      break;
    case 1:
      ShowRow(*this, 11, w2 / 3);
      if (++w2 > 8) {
        w1 = 2;
        w2 = 0;
      }
      break;
    case 2:
      if (w2 % 5 == 2) AttackStage1_3(0, 0);
      if (++w2 >= 15) {
        w1 = 3;
        w2 = 7;
      }
      break;
    default:
      ShowRow(*this, 11, w2 / 3);
      if (--w2 < 1) {
        w1 = 0;
        w2 = 0;
      }
      break;
  }
}
