// The boss's attack routines. Each shot takes the next free slot of the enemy
// shots, searching on from the slot the previous shot took.
#include "engine/world.h"
#include "stage5/enemy_math.h"
#include "stage6/shots.h"

namespace {

int16_t next_slot = 0;

EnemyShotDefine* take(int16_t kind, int x, int y, int16_t damage, int entry) {
  for (int n = 0; n < kEnemyShotCount; ++n) {
    const int16_t i = next_slot;
    next_slot = static_cast<int16_t>((next_slot + 1) % kEnemyShotCount);
    EnemyShotDefine& s = EnemyShot[i];
    if (s.state != 0) continue;
    s = EnemyShotDefine{};
    s.state = 1;
    s.kind = kind;
    s.x = static_cast<int16_t>(x);
    s.y = static_cast<int16_t>(y);
    s.fx = s.x;
    s.fy = s.y;
    s.damage = damage;
    ShowShot(s, entry);
    return &s;
  }
  return nullptr;
}

}  // namespace

void EnemyDefine::AttackStage1_1(int16_t dx, int16_t dy) {
  constexpr float kV[3][2] = {{-8.0f, 0.0f}, {-7.0f, -3.87f}, {-7.0f, 3.87f}};
  for (const auto& v : kV) {
    if (EnemyShotDefine* s = take(1, x + dx, y + dy, 10, 0)) {
      s->vx = v[0];
      s->vy = v[1];
    }
  }
}

void EnemyDefine::AttackStage1_2(int16_t dx, int16_t dy, int16_t) {
  for (int16_t part = 0; part < 4; ++part) {
    const int left = part == 1 || part == 2 ? 8 : 0;
    if (EnemyShotDefine* s = take(10, x + dx - left, y + dy, 5, 1)) {
      s->param = part;
      s->vx = part == 0 ? -8.0f : -7.0f;
    }
  }
}

void EnemyDefine::AttackStage1_3(int16_t dx, int16_t dy) {
  if (EnemyShotDefine* s = take(2, x + dx, y + dy, 10, 4)) {
    s->ox = s->x;
    s->oy = s->y;
    s->owner = ownslot;
  }
}

void EnemyDefine::AttackStage1_4(int16_t dx, int16_t dy, int16_t d, int16_t) {
  uint8_t slots[10];
  EnemyShotDefine* made[10] = {};
  int n = 0;
  for (int k = 0; k < 10; ++k) {
    EnemyShotDefine* s = take(4, x + dx, y + dy, 1, SegmentEntry(d));
    if (!s) break;
    s->owner = ownslot;
    s->startdir = d;
    s->param = d;
    s->segment = static_cast<uint8_t>(n);
    slots[n] = static_cast<uint8_t>(s - EnemyShot);
    made[n++] = s;
  }
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < 10; ++j) made[k]->segments[j] = j < n ? slots[j] : kNoSegment;
  }
  if (n > 0) made[0]->direction = static_cast<uint8_t>(d);
}

void EnemyDefine::AttackStage1_5(int16_t tx, int16_t ty, int16_t length, uint8_t colour) {
  int px = x - width / 4, py = y - 7;
  int L = length;
  const int spread = colour - 227, lift = 2 + (colour - 232) / 2;
  const int run = x - tx;
  // A run of zero steps neither shortens the bolt nor moves it: the loop
  // stops after 640 segments whatever the draws.
  for (int guard = 0; L > 0 && px >= 0 && px <= 319 && py >= 0 && py <= 143 && guard < 640; ++guard) {
    const int step = random(30);
    const int slope = run != 0 ? (y - ty) * step / run : 0;
    const int dy = random(static_cast<int16_t>(spread)) + slope - lift;
    const int ex = px - step, ey = py - dy;
    DrawClippedLine(px, py, ex, ey, colour);
    L -= step;
    px = ex;
    py = ey;
  }
}
