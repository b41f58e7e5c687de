// Start values of each enemy kind, the boss group's members, and spawning into
// the first free slot.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/world.h"
#include "stage3/enemies.h"
#include "stage5/enemy_math.h"
#include "stage5/layers.h"

namespace {

// Gives an enemy slot its starting condition, either through Init alone or through _SetEnemy,
// which finds the slot first. Init clears the work words and then sets them by kind from the
// position, the picture size and the formation bytes, so callers must fill those beforehand. Arm
// mounts and the boss spawn further enemies from inside Init, so these calls nest and draw on the
// same Enemy array.
struct Start {
  int16_t hitpoint;
  int16_t score;
};

// Kinds 0..14; 15-19 keep what they had; 20-22 below.
constexpr Start kStarts[15] = {{20, 786}, {10, 567},   {10, 563},   {20, 1539}, {3, 177},
                               {10, 532}, {4, 197},    {5, 201},    {1, 64},    {20, 1841},
                               {2, 513},  {200, 10001}, {200, 10001}, {60, 15021}, {60, 15023}};
constexpr Start kBoss[3] = {{250, 25432}, {150, 10037}, {150, 10031}};

void at_float(EnemyDefine& e) {
  e.fx = e.x;
  e.fy = e.y;
}

// Eleven segments share the mount's position as their anchor and differ by w6, 0 to 10. These
// fields are written after the spawn because Init clears w6; when no slot is free the segment is
// left out.
void build_arm(const EnemyDefine& mount, int16_t kind) {
  for (int16_t i = 0; i <= 10; ++i) {
    const int16_t s = stage3::_SetEnemy(I16(mount.x - mount.width / 3), mount.y, kind);
    if (s == kEnemyCount) continue;
    Enemy[s].w6 = i;
    Enemy[s].anchorx = mount.x;
    Enemy[s].anchory = mount.y;
  }
}

}  // namespace

void EnemyDefine::Init() {
  w1 = w2 = w3 = w4 = w5 = w6 = w7 = 0;
  soundflag = exp1 = exp2 = exp3 = 0;
  flip = spare = hittimer = countA = countB = debris = 0;
  // A slot's old velocity never carries over to its new enemy.
  vx = vy = 0;
  expframes = 9;
  spare2 = kind == 0 ? 2 : 1;
  if (kind >= 0 && kind <= 14) {
    hitpoint = kStarts[kind].hitpoint;
    score = kStarts[kind].score;
  } else if (kind >= 20 && kind <= 22) {
    hitpoint = kBoss[kind - 20].hitpoint;
    score = kBoss[kind - 20].score;
  }
  switch (kind) {
    case 0:
      if (formation[kMemberIndex] <= 1) hitpoint = 30;
      if (formation[kMemberIndex] == 0) score = 2031;
      w1 = 5;
      // Picks the leader's row of flight patterns: at x = 0, y = 50 it is 1 + 2 = 3, the row that
      // starts to the right.
      w5 = I16((y <= 72 ? 1 : 0) + (x < 160 ? 2 : 0));
      at_float(*this);
      break;
    case 2: flip = 1; break;
    case 3:
      w5 = I16((x >= 160 ? 1 : 0) + (y > 72 ? 2 : 0));
      if (w5 < 2) flip = 1;
      break;
    case 4:
      w1 = I16(x <= 160 ? 1 : 0);
      w3 = y;
      break;
    case 6: case 10: case 11: case 12: at_float(*this); break;
    case 7:
      w1 = I16(x < 160 ? 1 : 0);
      w3 = I16(random(10) + 2);
      break;
    case 8:
      // The side it comes in from sets its first heading; 4 means it is already on screen and
      // homes at once.
      w1 = I16(y < 0 ? 0 : y > 144 ? 1 : x > 320 ? 2 : x < 0 ? 3 : 4);
      w2 = I16(random(20) + 10);
      at_float(*this);
      break;
    case 9: w5 = -2; break;
    case 13: build_arm(*this, 11); break;
    case 14: build_arm(*this, 12); break;
    case 20: {
      BossEnergy = BossEnergyMax = 250;
      const auto h25 = I16((2 * height) / 5);
      stage3::_SetEnemy(x, I16(y - h25), 21);
      stage3::_SetEnemy(x, I16(y + h25), 22);
      stage3::_SetEnemy(x, I16(y - height / 2), 13);
      stage3::_SetEnemy(x, I16(y + height / 2), 14);
      break;
    }
    default: break;
  }
  // Equal values keep the hit flash from showing on the first frame.
  oldhitpoint = hitpoint;
}

int16_t stage3::_SetEnemy(int16_t x, int16_t y, int16_t kind, int16_t p1, int16_t p2, int16_t p3, int16_t p4, int16_t p5) {
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state != 0) continue;
    // Claimed before Init, which may spawn others and must not find this slot free.
    e.state = 1;
    e.kind = kind;
    e.x = x;
    e.y = y;
    ShowSized(e, Tables::kRowLength * PatternAddressNumber[kind]);
    e.Init();
    for (auto [p, w] : {std::pair{p1, &e.w1}, {p2, &e.w2}, {p3, &e.w3}, {p4, &e.w4}, {p5, &e.w5}}) {
      if (p != 0) *w = p;
    }
    return i;
  }
  return kEnemyCount;
}

bool TowardShip(float x, float y, float& ux, float& uy) {
  const float dx = static_cast<float>(Player.x) - x, dy = static_cast<float>(Player.y) - y;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return false;
  ux = dx / d;
  uy = dy / d;
  return true;
}
