// The scrolling kinds: turrets, drifter, bobber, carrier, pillars, link and pods.
#include "stage5/carrier.h"
#include "stage5/enemy_math.h"
#include "stage5/moves_common.h"

namespace {

// The turrets fire one aimed shot every 22 frames.
void turret_step(EnemyDefine& e) {
  if (e.w1++ > 20) {
    e.w1 = 0;
    e.AttackStage1_1(0, 0);
  }
}

// A turret on the floor (upside down: on the ceiling) fires while the ship
// flies above (below) it.
void wall_turret(EnemyDefine& e, bool ceiling) {
  if (e.state == 4) {
    StandardDeath(e);
    return;
  }
  ScrollWithGround(e);
  const bool in_sight = ceiling ? e.y + e.height / 2 < Player.y + Player.height / 2
                                : e.y - e.height / 2 > Player.y - Player.height / 2;
  if (in_sight) turret_step(e);
  FreeOutsideStandardBounds(e);
}

// A pillar grows from its foot once the ground has brought it in, and pushes
// the ship away from its moving end.
void pillar(EnemyDefine& e, int16_t grow) {
  if (e.state == 4) {
    ExploseOver(e, 10);
    e.Explose1();
    return;
  }
  ScrollWithGround(e);
  if (e.w1 == 0) {
    if (e.x < e.w3) e.w1 = 1;
  } else if (e.w1 == 1) {
    if (e.height < e.w2) {
      e.height = I16(e.height + 4);
      e.y = I16(e.y + grow);
    } else {
      e.w1 = 2;
    }
    if (e.height > e.w2) e.height = e.w2;
  }
  const int edge = grow < 0 ? e.y - e.height / 2 : e.y + e.height / 2;
  if (EdgeShows(e, edge, kShipLo, kShipHi)) Player.y = I16(Player.y + grow);
  FreeOutsideStandardBounds(e);
}

bool pod_holds(int16_t slot, int16_t link) {
  const EnemyDefine* pod = SlotOf(slot);
  return pod && pod->state == 1 && pod->kind == 17 && pod->w1 == link;
}

}  // namespace

void EnemyDefine::MoveStage1_3() { wall_turret(*this, false); }

void EnemyDefine::MoveStage1_8() { wall_turret(*this, true); }

void EnemyDefine::MoveStage1_4() {
  static constexpr int16_t kFrames[4] = {0, 1, 2, 1};
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  ScrollWithGround(*this);
  ShowFrame(*this, 36 + kFrames[w2 / 5]);
  w2 = I16((w2 + 1) % 20);
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_5() { MoveCarrier(*this); }

void EnemyDefine::MoveStage1_6() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  ScrollWithGround(*this);
  turret_step(*this);
  ShowFrame(*this, 59 + DecideDirection(static_cast<float>(Player.x - x), static_cast<float>(y - Player.y)));
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_7() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  ScrollWithGround(*this);
  if (w1 == 0) {
    if (y < w3) {
      y = I16(y + 2);
    } else {
      w3 = I16(2 * w2 - y);
      w1 = 1;
    }
  } else if (w1 == 1) {
    if (y > w3) {
      y = I16(y - 2);
    } else {
      w3 = I16(2 * w2 - y);
      w1 = 0;
    }
  }
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_10() { pillar(*this, -2); }

void EnemyDefine::MoveStage1_11() { pillar(*this, 2); }

void EnemyDefine::MoveStage1_17() {
  const auto self = I16(this - Enemy);
  if (!pod_holds(w2, self) && !pod_holds(w3, self)) {
    state = 0;
    return;
  }
  ScrollWithGround(*this);
  ShowSizedFrame(*this, 192);
  if (x < -60) state = 0;
}

void EnemyDefine::MoveStage1_18() {
  if (state == 4) {
    StandardDeath(*this);
    return;
  }
  ScrollWithGround(*this);
  ShowSizedFrame(*this, 193);
  if (x < -width) state = 0;
}
