// The terrain walker: walks the ground firing volleys, then takes off and
// flies back and forth dodging the ship's shots before it leaves.
#include <cstdlib>

#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

enum : int16_t { kWalkLeft = 0, kWalkRight = 1, kTakeOff = 2, kFlyRight = 3, kFlyLeft = 4, kLeaving = 5 };
constexpr int kClosed = 120, kOpen = 122;

// The four probes of the side at column x.
bool side_terrain(const EnemyDefine& e, int x) {
  const int ys[4] = {e.y - e.height / 2 + 2, e.y - e.height / 4, e.y + e.height / 4, e.y + e.height / 2 - 2};
  return AnyTerrain(x, ys);
}

// One step along the ground; it turns at a wall or an edge ahead (dir -1 left, +1 right).
void walk(EnemyDefine& e, int dir, int16_t turn) {
  if (e.w4 != 0) return;
  ScrollWithGround(e);
  e.x = I16(e.x + 2 * dir);
  const int ahead = e.x + dir * (e.width / 2 + 8);
  if (Terrain(ahead, e.y) || !Terrain(ahead, e.y + e.height / 2 + 8)) e.w1 = turn;
  if (e.x < 60) {
    e.w1 = kTakeOff;
    e.w5 = 15;
  }
}

void move(EnemyDefine& e) {
  switch (e.w1) {
    case kWalkLeft: walk(e, -1, kWalkRight); break;
    case kWalkRight: walk(e, 1, kWalkLeft); break;
    case kTakeOff:
      ShowFrame(e, kOpen);
      e.y = I16(e.y - 4);
      if (e.w5-- == 0) e.w1 = kFlyRight;
      break;
    case kFlyRight:
      ShowFrame(e, kOpen);
      if (e.x > 260 || side_terrain(e, e.x + e.width / 2 + 4)) e.w1 = kFlyLeft;
      e.x = I16(e.x + 6);
      break;
    case kFlyLeft:
      ShowFrame(e, kOpen);
      if (e.x < 60 || side_terrain(e, e.x - e.width / 2 - 4)) {
        e.w1 = kFlyRight;
        if (++e.w6 > 2) e.w1 = kLeaving;
      }
      e.x = I16(e.x - 6);
      break;
    case kLeaving:
      ShowFrame(e, kOpen);
      e.x = I16(e.x - 8);
      break;
    default:
      break;
  }
}

// After 21 walking frames a 22-frame volley: open, two shots, close.
void volley(EnemyDefine& e) {
  if (e.w2++ <= 20) {
    e.w4 = 0;
    return;
  }
  e.w4 = 1;
  if (e.w3 == 6 || e.w3 == 16) e.AttackStage1_1(0, 0);
  int frame = kOpen;
  if (e.w3 > 16) frame = kClosed + (22 - e.w3) / 2;
  if (e.w3 == 22) e.w3 = e.w2 = 0;
  if (e.w3 < 6) frame = kClosed + e.w3 / 2;
  ShowFrame(e, frame);
  ++e.w3;
}

bool fits(const EnemyDefine& e, int y) { return y > e.height / 2 && y < 144 - e.height / 2; }

// A shot close to its height makes it pick a new height one body up or down,
// or stay; a shot for which no candidate fits the play area starts no dodge.
void dodge(EnemyDefine& e) {
  if (e.w8 != 0) {
    if (e.y < e.w7) e.y = I16(e.y + 3);
    else if (e.y > e.w7) e.y = I16(e.y - 3);
    if (std::abs(e.y - e.w7) < 5) e.w7 = e.w8 = 0;
    return;
  }
  for (const PlayerShotDefine& s : PlayerShot) {
    if (s.state == 0 || std::abs(s.y - e.y) > e.height / 4 || std::abs(e.x - s.x) >= 200) continue;
    if (!fits(e, e.y - e.height) && !fits(e, e.y) && !fits(e, e.y + e.height)) continue;
    do {
      e.w7 = I16(e.y + (random(3) - 1) * e.height);
    } while (!fits(e, e.w7));
    e.w8 = 1;
  }
}

}  // namespace

void EnemyDefine::MoveStage1_13() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  move(*this);
  if (w1 == kWalkLeft || w1 == kWalkRight) volley(*this);
  else dodge(*this);
  if (x < -40 || x > width + 320 || y < -height || y > 144) state = 0;
}
