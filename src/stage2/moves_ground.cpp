// Stage 2's terrain enemies: the gunship, mines, crawler, hatches, nests and
// their hatchlings, beam emitters and the item carrier.
#include "engine/spawn.h"
#include "stage2/enemies.h"
#include "stage4/crawler.h"
#include "stage5/enemy_math.h"

namespace {

int16_t toward(int16_t from, int16_t to, int step) {
  if (from < to) return I16(from + step);
  if (from > to) return I16(from - step);
  return from;
}

// The mines: kind 2 on the floor rises at a ship above it, kind 10 on the
// ceiling drops at one below.
void mine(EnemyDefine& e, bool ceiling) {
  if (e.state == 4) {
    StandardDeath(e);
    return;
  }
  ScrollWithGround(e);
  const PlayerDefine& p = Player;
  if (e.w1 == 0) {
    if (ceiling) ShowRow(e, 2, 0);
    const bool beyond = ceiling ? p.y > e.y : p.y < e.y;
    const int reach = ceiling ? abs(I16(e.y - p.y)) / 4 : (e.y - p.y) / 4;
    if (beyond && abs(I16(e.x - p.x)) < reach) {
      ShowRow(e, 2, 1);
      e.w1 = 1;
    }
  } else {
    e.y = I16(e.y + (ceiling ? 4 : -4));
    ShowRow(e, 2, 2 + e.w2);
    e.w2 = I16((e.w2 + 1) % 3);
    if (BodyInTerrain(e)) e.state = 4;
  }
  FreeOutsideStandardBounds(e);
}

// The hatch: closed, opening with a shot at the ship, a second shot, closing.
void hatch(EnemyDefine& e) {
  if (e.state == 4) {
    DiesBig(e, 10);
    return;
  }
  ScrollWithGround(e);
  switch (e.w1) {
    case 0:
      ShowRow(e, 4, 2);
      if (e.w2++ >= 25) {
        e.w1 = 1;
        e.w2 = 0;
      }
      break;
    case 1: {
      const int16_t c = e.w2++;
      if (c < 12) ShowRow(e, 4, 2 - c / 4);
      if (c == 11) e.AttackStage1_3(0, 0);
      if (c == 20) {
        e.AttackStage1_3(0, 0);
        e.w1 = 2;
        e.w2 = 0;
      }
      break;
    }
    default:
      ShowRow(e, 4, e.w2 / 4);
      if (++e.w2 >= 12) {
        e.w1 = 0;
        e.w2 = 0;
      }
      break;
  }
  LeaveLeft(e);
}

// A nest launches three hatchlings every 32 frames, into slots 0-19 only.
void nest(EnemyDefine& e, int16_t first_kind) {
  if (e.state == 4) {
    DiesBig(e, 10);
    return;
  }
  ScrollWithGround(e);
  if (e.w1++ > 30) {
    for (int k = 0; k < 3; ++k) {
      for (int16_t i = 0; i < 20; ++i) {
        EnemyDefine& h = Enemy[i];
        if (h.state != 0) continue;
        h.state = 1;
        h.kind = I16(first_kind + random(2));
        ShowRow(h, h.kind, 0);
        h.x = e.x;
        h.y = e.y;
        h.Init();
        break;
      }
    }
    e.w1 = 0;
  }
  LeaveLeft(e);
}

// Hatchlings leave the nest, then pick a fixed direction toward the ship on
// one axis and home on the other.
void hatchling(EnemyDefine& e, bool down, bool across) {
  if (e.state == 4) {
    StandardDeath(e);
    return;
  }
  ShowRow(e, across ? 6 : 7, e.w2 / 2);
  e.w2 = I16((e.w2 + 1) % 8);
  const PlayerDefine& p = Player;
  if (e.w1 == 0) {
    ScrollWithGround(e);
    e.y = I16(e.y + (down ? 2 : -2));
    if (++e.w3 >= (across ? e.w4 : 20)) e.w1 = across ? (e.x < p.x ? 1 : 2) : (e.y < p.y ? 1 : 2);
  } else if (across) {
    e.x = I16(e.x + (e.w1 == 1 ? 3 : -3));
    e.y = I16(e.y < p.y ? e.y + 3 : e.y - 3);
  } else {
    e.y = I16(e.y + (e.w1 == 1 ? 3 : -3));
    e.x = I16(e.x < p.x ? e.x + 3 : e.x - 3);
  }
  if (BodyInTerrain(e)) e.state = 4;
  FreeOutsideStandardBounds(e);
}

// Beam emitters: the first beam after 21 frames, then every 81.
void emitter(EnemyDefine& e, bool ceiling) {
  if (e.state == 4) {
    StandardDeath(e);
    return;
  }
  ScrollWithGround(e);
  if (e.w2++ == 80) {
    if (ceiling) e.AttackStage1_7(2, 27, 1);
    else e.AttackStage1_7(2, -27, 0);
    e.w2 = 0;
  }
  LeaveLeft(e);
}

// The four points at row y under the crawler's body.
bool floor_under(const EnemyDefine& e, int y) {
  for (int x : {e.x - e.width / 2 + 4, e.x - e.width / 4, e.x + e.width / 4, e.x + e.width / 2 - 4}) {
    if (TerrainAt(x, y)) return true;
  }
  return false;
}

bool wall_left(const EnemyDefine& e) {
  const int x = e.x - e.width / 2 - 2;
  for (int y : {e.y - e.height / 2 + 4, e.y - e.height / 4, e.y + e.height / 4, e.y + e.height / 2 - 4}) {
    if (TerrainAt(x, y)) return true;
  }
  return false;
}

}  // namespace

// Kind 1: the gunship flies in, fires three fans, closes in on the ship's
// height three times and speeds away.
void EnemyDefine::MoveStage1_2() {
  if (state == 4) {
    ScrollWithGround(*this);
    Explose3(1, 1);
    ExploseN(I16(x - width / 2), I16(y - height / 2), I16(x + width / 2), I16(y + height / 2), 7);
    return;
  }
  x = I16(x - 1);
  switch (w1) {
    case 0:
      x = I16(x - 2);
      if (x < 270) w1 = 1;
      break;
    case 1: case 2:
      if (w2++ > 15) {
        AttackStage1_5(-13, 0);
        ++w1;
        w2 = 0;
      }
      break;
    case 3:
      if (w2++ > 14) {
        w1 = 1;
        w2 = 0;
        if (++w3 == 5) w1 = 4;
      } else {
        y = toward(y, Player.y, 3);
        x = I16(x + 4);
      }
      break;
    default: x = I16(x - (w4++ / 10 + 1)); break;
  }
  FreeOutsideStandardBounds(*this);
}

void EnemyDefine::MoveStage1_3() { mine(*this, false); }
void EnemyDefine::MoveStage1_11() { mine(*this, true); }

// Kind 3: the crawler creeps left along the floor and drops off its ends.
void EnemyDefine::MoveStage1_4() {
  if (state == 4) {
    DiesBig(*this, 10);
    return;
  }
  ScrollWithGround(*this);
  if (w1 == 0) {
    if (!wall_left(*this)) x = I16(x - 4);
    if (!floor_under(*this, y + height / 2 + 4)) w1 = 1;
  } else {
    for (int k = 0; k < 4; ++k) {
      if (floor_under(*this, y + height / 2)) {
        w1 = 0;
        break;
      }
      y = I16(y + 1);
    }
  }
  if (x < -width || y > height + 144) state = 0;
}

void EnemyDefine::MoveStage1_5() { hatch(*this); }
void EnemyDefine::MoveStage1_25() { hatch(*this); }
void EnemyDefine::MoveStage1_6() { nest(*this, 6); }
void EnemyDefine::MoveStage1_12() { nest(*this, 12); }
void EnemyDefine::MoveStage1_7() { hatchling(*this, false, true); }
void EnemyDefine::MoveStage1_8() { hatchling(*this, false, false); }
void EnemyDefine::MoveStage1_13() { hatchling(*this, true, true); }
void EnemyDefine::MoveStage1_14() { hatchling(*this, true, false); }
void EnemyDefine::MoveStage1_10() { emitter(*this, false); }
void EnemyDefine::MoveStage1_20() { emitter(*this, true); }

// Kind 25: the item carrier drops one item when it is shot down.
void EnemyDefine::MoveStage1_26() {
  if (state == 4) {
    if (w3 == 0) {
      w3 = 1;
      DropItem(x, y);
    }
    StandardDeath(*this);
    return;
  }
  if (w1 == 1) {
    ScrollWithGround(*this);
    if (x < w2) w1 = 4;
  } else {
    x = I16(x + 3);
  }
  if (x - width / 2 > 320 || x + width / 2 < 0) state = 0;
}

// Kind 8, the bouncer: stage 4's crawler on its own sprite row.
void EnemyDefine::MoveStage1_9() { MoveCrawler(*this, 8); }
