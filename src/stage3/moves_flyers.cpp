// The cave's flyers: item carriers, divers, homing drones, launchers and
// darts.
#include <cmath>

#include "engine/spawn.h"
#include "stage3/enemies.h"
#include "stage5/enemy_math.h"

namespace {

// Moves each flying kind by one frame per call. A method deals with a dying enemy (state 4) first
// and returns; otherwise it moves the enemy, picks its picture and finally frees the slot if it
// has left the bounds. The work words mean something different in each kind, though w1 usually
// holds the phase or heading. Kinds that aim at the ship keep their place in fx and fy, so
// fractions of a pixel add up, and copy it to x and y.
constexpr int kCarrier = 48, kDiver = 72, kDrone = 119, kLauncher = 132, kDart = 204;

// One step of k is 5 degrees, so a full wave takes 72 steps; k = 18 is 90 degrees and gives 80.
float wave(int k) { return static_cast<float>(80.0 * std::sin(5.0 * k * 3.14159265358979 / 180.0)); }

void at_float_position(EnemyDefine& e) {
  e.x = I16(static_cast<int>(e.fx));
  e.y = I16(static_cast<int>(e.fy));
}

}  // namespace

void EnemyDefine::MoveStage1_5() {
  if (state == 4) {
    // In flight w3 is the height the wave swings around, but EnemyDie clears it, so the first
    // dying frame finds 0 and the item drops once.
    if (w3 == 0) {
      DropItem(x, y);
      w3 = 1;
    }
    StandardDeath(*this);
    return;
  }
  constexpr int kFrames[6] = {0, 1, 2, 3, 2, 1};
  Show(*this, kCarrier + kFrames[w5]);
  w5 = I16((w5 + 1) % 6);
  x = I16(x + (w1 == 1 ? 2 : -3));
  y = I16(static_cast<int>(static_cast<float>(w3) + wave(w2) / 4));
  w2 = I16((w2 + 2) % 72);
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_7() {
  if (state == 4) {
    Explose1();
    return;
  }
  constexpr int kFrames[4] = {0, 1, 2, 1};
  Show(*this, kDiver + kFrames[w5]);
  w5 = I16((w5 + 1) % 4);
  // It starts with 4 hit points, so the first damage sets off the dive; the direction is taken
  // once and not corrected later.
  if (w1 == 0 && hitpoint < 4) {
    w1 = 1;
    float ux = 0, uy = 0;
    // Hit on the ship's very centre it has no way to go and stays.
    if (TowardShip(fx, fy, ux, uy)) {
      vx = 12.0f * ux;
      vy = 12.0f * uy;
    }
  }
  if (w1 == 0) {
    ScrollWithGround(*this);
    fx = x;
    fy = y;
  } else {
    fx += vx;
    fy += vy;
    at_float_position(*this);
  }
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_9() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  constexpr int kEntryFrames[4] = {124, 126, 120, 122};
  if (w1 < 4) {
    switch (w1) {
      case 0: y = I16(y + 2); break;
      case 1: x = I16(x - 2); break;
      case 2: y = I16(y - 2); break;
      default: x = I16(x + 2); break;
    }
    Show(*this, kEntryFrames[w1]);
    if (--w2 <= 0) {
      w1 = 4;
      fx = x;
      fy = y;
    }
  } else {
    // ey counts upward while screen y counts downward, hence the minus in vy. With the ship 30 to
    // the right and 40 below, d is 50 and the step is (1.8, 2.4).
    const float dx = static_cast<float>(Player.x - x), ey = static_cast<float>(y - Player.y);
    const float d = std::sqrt(dx * dx + ey * ey);
    if (d != 0) {
      vx = 3.0f * dx / d;
      vy = -3.0f * ey / d;
    }
    fx += vx;
    fy += vy;
    at_float_position(*this);
    const int16_t dir = DecideDirection(dx, ey);
    if (dir >= 1 && dir <= 8) Show(*this, kDrone + dir);
  }
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_10() {
  if (state == 4) {
    ScrollWithGround(*this);
    Explose2(1, 0);
    ExploseOver(*this, 20);
    return;
  }
  Show(*this, kLauncher);
  if (w1 == 0) {
    x = I16(x - 2);
    if (x <= 300) {
      w1 = I16(random(2) + 1);
      w3 = I16(72 + random(62));
    }
  } else {
    if (x > 300) w5 = I16(-w5);
    x = I16(x + w5);
    if (w1 == 1) {
      y = I16(y - 1);
      if (y <= w3) {
        w1 = 2;
        w3 = I16(random(62) + 71);
        w5 = I16((random(3) - 1) * 2);
      }
    } else {
      y = I16(y + 1);
      if (y >= w3) {
        w1 = 1;
        w3 = I16(71 - random(62));
        w5 = I16((random(3) - 1) * 2);
      }
    }
  }
  // The counter runs on while the ship is at another height, so once the wait is over the shot
  // comes as soon as the two are level.
  if (w2++ > 30 && abs(I16(Player.y - y)) < height) {
    AttackStage1_6(-20, 5, -8, 0);
    w2 = 0;
  }
  if (w4++ > 80 && y > 40 && y < 103) {
    w4 = 0;
    stage3::_SetEnemy(I16(x - 10), I16(y + 10), 8, 1, 10);
    stage3::_SetEnemy(I16(x + 10), I16(y + 20), 8, 0, 20);
    stage3::_SetEnemy(I16(x - 10), I16(y - 10), 8, 1, 10);
    stage3::_SetEnemy(I16(x + 10), I16(y - 20), 8, 2, 20);
  }
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_11() {
  if (state == 4) {
    Explose1();
    return;
  }
  switch (w1) {
    case 0:
      fx += vx;
      fy += vy;
      if (fx < 20 || fx > 330 || fy < 10 || fy > 133) w1 = 1;
      break;
    case 1:
      vx = vy = 0;
      if (w3++ >= 40) w1 = 2;
      break;
    case 2: {
      float ux = 0, uy = 0;
      // When the dart sits exactly on the ship the velocity stays at the zero set while waiting,
      // and it hangs in place.
      if (TowardShip(fx, fy, ux, uy)) {
        vx = 5.0f * ux;
        vy = 5.0f * uy;
      }
      w1 = 3;
      break;
    }
    default:
      fx += vx;
      fy += vy;
      break;
  }
  at_float_position(*this);
  Show(*this, kDart + w2 / 2);
  w2 = I16((w2 + 1) % 4);
  FreeOutsideStandardBounds(*this);
}
