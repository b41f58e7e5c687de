// The boss group: the body carries two dart launchers and two arm mounts, each
// mount an arm of eleven segments that lashes out at the ship; the body's
// wide beam comes once both launchers are gone.
#include <cmath>
#include <cstdlib>

#include "stage3/enemies.h"
#include "stage5/enemy_math.h"

namespace {

// Moves the boss as separate enemies tied together by anchor points. The body drifts and hands
// anchors to its launchers and mounts, and each mount passes one on to the segments of its arm,
// which swing out from it by themselves. Control also runs through shared fields: the body
// releases the arms by setting their w4, counts the live launchers to decide on its beam, and
// takes its parts with it when it dies.
constexpr int kBody = 144, kUpperLauncher = 156, kLowerLauncher = 168, kUpperMount = 180, kLowerMount = 181;
constexpr int kArmTip = 192, kArmSegment = 193;
constexpr int kOpening[7] = {0, 1, 3, 2, 3, 1, 0};

bool live(const EnemyDefine& e) { return e.state == 1; }

float sin_degrees(int d) { return static_cast<float>(std::sin(d * 3.14159265358979 / 180.0)); }

void launcher(EnemyDefine& e, int base, float side) {
  if (e.state == 4) {
    e.Explose1();
    return;
  }
  e.x = e.anchorx;
  e.y = e.anchory;
  switch (e.w1) {
    case 0:
      if (e.w2++ > 40) {
        e.w2 = 0;
        bool darts = false;
        // A new salvo waits until no dart is left in the pool; otherwise the whole wait starts
        // again.
        for (const EnemyDefine& d : Enemy) darts = darts || (d.state != 0 && d.kind == 10);
        if (!darts) e.w1 = 1;
      }
      break;
    case 1:
      ShowFrame(e, base + kOpening[e.w2 / 2]);
      if (e.w2++ > 6) e.w1 = 2;
      break;
    case 2: {
      struct Dart {
        int dx;
        float vx, vy;
      };
      // Each dart flies left at a speed of about 10, at 10, 30 and 50 degrees from level; side
      // turns the salvo up for one launcher and down for the other.
      const Dart darts[3] = {{-e.width / 4, -9.84f, 1.74f}, {-e.width / 3, -8.66f, 5.0f}, {-e.width / 4, -6.43f, 7.66f}};
      for (const Dart& d : darts) {
        const int16_t s = stage3::_SetEnemy(I16(e.x + d.dx), e.y, 10);
        if (s == kEnemyCount) continue;
        Enemy[s].vx = d.vx;
        Enemy[s].vy = side * d.vy;
      }
      // w2 is 8 here, so the default case goes on from the middle of kOpening and plays the
      // closing half through w2 = 12.
      e.w1 = 3;
      [[fallthrough]];
    }
    default:
      ShowFrame(e, base + kOpening[std::min(e.w2 / 2, 6)]);
      if (++e.w2 >= 13) e.w1 = e.w2 = 0;
      break;
  }
}

void mount(EnemyDefine& e, int frame, int16_t arm) {
  if (e.state == 4) {
    // Done once, on the first dying frame, so that no arm outlives its mount.
    if (e.w1 == 0) {
      e.w1 = 1;
      for (EnemyDefine& s : Enemy) {
        if (s.state != 0 && s.kind == arm) s.state = 4;
      }
    }
    e.Explose1();
    return;
  }
  ShowSizedFrame(e, frame);
  e.x = e.anchorx;
  e.y = e.anchory;
  const auto ay = I16(arm == 11 ? e.y - e.height / 2 : e.y + e.height / 3);
  for (EnemyDefine& s : Enemy) {
    if (s.state == 0 || s.kind != arm) continue;
    s.anchorx = e.x;
    s.anchory = ay;
  }
}

// Segment number w6 scales every movement, which keeps the arm evenly spaced along one line. It
// waits at the anchor until released, takes aim once, shoots out for 18 frames and sways back for
// 179, then starts again.
void segment(EnemyDefine& e) {
  if (e.state == 4) {
    e.Explose1();
    return;
  }
  const int k = e.w6;
  ShowSizedFrame(e, k == 10 ? kArmTip : kArmSegment);
  if (e.w1 == 0) {
    e.fx = e.anchorx;
    e.fy = e.anchory;
    if (e.w4 == 1) {
      e.w1 = 1;
      e.w4 = 0;
    }
  } else if (e.w2 == 0) {
    TowardShip(e.anchorx, e.anchory, e.ux, e.uy);
    e.w2 = 1;
  } else if (e.w2 >= 1 && e.w2 <= 18) {
    // After 18 frames segment k has gone 18 * k times the direction, so the tip, k = 10, has gone
    // 180 times.
    e.fx += static_cast<float>(k) * e.ux;
    e.fy += static_cast<float>(k) * e.uy;
    ++e.w2;
  } else if (e.w2 == 19) {
    e.w2 = -1;
    e.bx = e.fx;
    e.by = e.fy;
  } else if (e.w2 > -180) {
    --e.w2;
    e.fx -= static_cast<float>(k) * e.ux / 10;
    // by holds the height without the sway; adding the sine to fy itself would pile it up frame
    // after frame. The tip comes back 179 of its 180 steps, and the final reset to the anchor
    // covers the rest.
    e.by -= static_cast<float>(k) * e.uy / 10;
    // The angle runs from 0 to 175 degrees, so the sway is 0 to 8 pixels downward, and 5 * k
    // shifts it along the arm like a wave.
    e.fy = e.by + 8 * sin_degrees(5 * (std::abs(e.w2 + 5 * k) % 36));
  } else {
    e.w2 = 0;
    e.fx = e.bx = e.anchorx;
    e.fy = e.by = e.anchory;
  }
  e.x = I16(static_cast<int>(e.fx));
  e.y = I16(static_cast<int>(e.fy));
}

// The base position moves along with the drawn one, or a swaying arm would drop back to where the
// body used to be.
void shift(EnemyDefine& e, float dx, float dy) {
  e.fx += dx;
  e.fy += dy;
  e.bx += dx;
  e.by += dy;
}

}  // namespace

void EnemyDefine::MoveStage1_12() { segment(*this); }
void EnemyDefine::MoveStage1_13() { segment(*this); }
void EnemyDefine::MoveStage1_14() { mount(*this, kUpperMount, 11); }
void EnemyDefine::MoveStage1_15() { mount(*this, kLowerMount, 12); }
void EnemyDefine::MoveStage1_Boss2() { launcher(*this, kUpperLauncher, -1.0f); }
void EnemyDefine::MoveStage1_Boss3() { launcher(*this, kLowerLauncher, 1.0f); }

void EnemyDefine::MoveStage1_Boss() {
  if (state == 4) {
    if (w1 == 0) {
      for (EnemyDefine& m : Enemy) {
        if (live(m) && ((m.kind >= 11 && m.kind <= 14) || m.kind == 21 || m.kind == 22)) m.state = 4;
      }
      w1 = 1;
    }
    ExploseOver(*this, 40);
    // w1 stays at 1 until debris passes 30, which holds back the body's own explosion and the
    // stage's clear count.
    if (debris > 30) ++w1;
    if (w1 > 7) Explose1();
    if (w1 == 10) clear = 20;
    return;
  }
  BossEnergy = hitpoint;
  if (w1 == 0) {
    x = I16(x - 2);
    if (x <= 250) {
      for (EnemyDefine& s : Enemy) {
        // The arms stay folded while the body flies in; this releases both at once.
        if (s.state != 0 && (s.kind == 11 || s.kind == 12)) s.w4 = 1;
      }
      w1 = 1;
      w5 = 1;
      w6 = 2;
    }
  } else {
    x = I16(x - w5);
    y = I16(y - w6);
    for (EnemyDefine& m : Enemy) {
      if (!live(m)) continue;
      if (m.kind == 13 || m.kind == 14 || m.kind == 21 || m.kind == 22 || m.kind == 11 || m.kind == 12)
        shift(m, static_cast<float>(-w5), static_cast<float>(-w6));
    }
    // From inside the range the body overshoots by at most one step, so the next step brings it
    // back and the direction does not flip twice.
    if (x < 200 || x > 300) w5 = I16(-w5);
    if (y < height / 2 || y > 143 - height / 2) w6 = I16(-w6);
  }
  w3 = 0;
  const auto h25 = I16((2 * height) / 5), w34 = I16((width * 3) / 4);
  for (EnemyDefine& m : Enemy) {
    if (m.kind == 13) m.anchorx = x, m.anchory = I16(y - height / 2);
    if (m.kind == 14) m.anchorx = x, m.anchory = I16(y + height / 2);
    if (!live(m)) continue;
    if (m.kind == 21 || m.kind == 22) {
      m.anchorx = I16(x - w34 + 3);
      m.anchory = I16(m.kind == 21 ? y - h25 : y + h25);
      ++w3;
    }
  }
  // w2 goes on counting while launchers live, so the first beam may come in the very frame the
  // last one is lost; later beams follow every 82 frames.
  if (w2++ > 80 && w3 == 0) {
    w2 = 0;
    AttackStage1_Boss();
  }
  if (w4++ > 30) {
    w4 = 0;
    // Three separate draws every 32 frames, so a volley has anything from none to three fans.
    if (random(2) == 0) AttackStage1_Boss2(0, I16(-height / 4));
    if (random(2) == 0) AttackStage1_Boss2(I16(-width / 4), 0);
    if (random(2) == 0) AttackStage1_Boss2(0, I16(height / 4));
  }
  ShowSizedFrame(*this, kBody);
  FreeOutsideStandardBounds(*this);
}
