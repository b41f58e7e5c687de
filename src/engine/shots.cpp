// Player shots and items in flight.
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

constexpr int16_t kFieldFrames[21] = {0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 3, 2};
constexpr int16_t kWaveSteps[6] = {0, 1, 5, 6, 6, 5};
constexpr int16_t kPsychoFrames[4] = {10, 11, 10, 12};

// The hit animations keep the flying width.
void show_keep_width(PlayerShotDefine& s, int entry) {
  s.sprite = PlayerShotTable.sprite[entry];
  s.height = PlayerShotTable.height[entry];
}

void retire(PlayerShotDefine& s) {
  s.state = 0;
  s.counter = 0;
}

void missile(PlayerShotDefine& s) {
  int16_t& f = s.flight;
  if (s.mode == 0 || s.mode == 2) {
    if (f % 2 == 0) s.y = static_cast<int16_t>(s.y + (s.mode == 0 ? 1 : -1));
    if (f % 4 == 0) ++s.x;
    if (s.mode == 0 && s.y > 143) s.y = 143;
    if (s.mode == 2 && s.y < s.height / 2) s.y = static_cast<int16_t>(s.height / 2);
    ShowShot(s, 64 + f / 2);
    if (f == 9) {
      s.mode = s.mode == 0 ? 1 : 3;
      f = 0;
    } else {
      ++f;
    }
    return;
  }
  s.x = static_cast<int16_t>(s.x + s.speed);
  ShowShot(s, 67 + (f <= 2 ? f : 4 - f));
  f = static_cast<int16_t>((f + 1) % 4);
}

struct Target {
  int16_t x, y;
};

Target arm_target(const PlayerShotDefine& s) {
  if (s.target == 255 || s.target < 0 || s.target >= kEnemyCount) return {s.tx, s.ty};
  return {Enemy[s.target].x, Enemy[s.target].y};
}

void probes(PlayerShotDefine& s, int16_t dx1, int16_t dy1, int16_t dx2, int16_t dy2) {
  s.dx1 = dx1;
  s.dy1 = dy1;
  s.dx2 = dx2;
  s.dy2 = dy2;
}

// The vertical leg of an arm (modes 0 and 7); true once it has reached the band.
bool arm_leg(PlayerShotDefine& s, bool up, bool in_band) {
  int16_t& f = s.flight;
  if (f < 2) {
    ShowShot(s, (up ? 79 : 81) + f);
    ++f;
    probes(s, 2, static_cast<int16_t>(-s.height / 4), 2, 0);
    if (f == 2) {
      ShowShot(s, 46);
      s.y = static_cast<int16_t>(s.y + (up ? -1 : 1) * (s.height / 2));
    }
    return false;
  }
  if (in_band) return true;
  s.y = static_cast<int16_t>(s.y + (up ? -10 : 10));
  if (up) probes(s, 2, static_cast<int16_t>(-s.height / 2), 2, 0);
  else probes(s, 2, 0, 2, static_cast<int16_t>(s.height / 2));
  return false;
}

// The horizontal legs (modes 3, 6, 10, 13).
void arm_run(PlayerShotDefine& s, int16_t My, bool top, int16_t dx) {
  if (s.counter == 0) {
    s.y = static_cast<int16_t>(s.y + (top ? -9 : 9));
    s.counter = 1;
  }
  ShowShot(s, 47);
  s.x = static_cast<int16_t>(s.x + dx);
  if (Player.armlevel > 0) {
    if (s.y < My) s.y = static_cast<int16_t>(s.y + 2);
    else if (s.y > My) s.y = static_cast<int16_t>(s.y - 2);
  }
  const int16_t back = static_cast<int16_t>(-s.width / 2);
  if (top) probes(s, back, -2, static_cast<int16_t>(s.width / 2 - 5), -2);
  else probes(s, back, 0, static_cast<int16_t>(dx > 0 ? s.width / 2 - 5 : s.width / 2), 0);
}

void arm(PlayerShotDefine& s) {
  const Target t = arm_target(s);
  const int16_t reach = static_cast<int16_t>(6 + 3 * Player.armlevel);
  const int16_t probe_y = static_cast<int16_t>(s.mode <= 6 ? s.y - 9 : s.y + 9);
  const bool in_band = probe_y >= t.y - reach && probe_y <= t.y + reach;
  switch (s.mode) {
    case 0:
      if (arm_leg(s, true, in_band)) s.mode = s.x < t.x ? 1 : 4;
      break;
    case 7:
      if (arm_leg(s, false, in_band)) s.mode = s.x < t.x ? 8 : 11;
      break;
    case 1: ShowShot(s, 48); s.mode = 2; break;
    case 2: ShowShot(s, 50); s.counter = 0; s.mode = 3; break;
    case 3: arm_run(s, t.y, true, 10); break;
    case 4: ShowShot(s, 49); s.mode = 5; break;
    case 5: ShowShot(s, 51); s.counter = 0; s.mode = 6; break;
    case 6: arm_run(s, t.y, true, -10); break;
    case 8: ShowShot(s, 55); s.mode = 9; break;
    case 9: ShowShot(s, 54); s.counter = 0; s.mode = 10; break;
    case 10: arm_run(s, t.y, false, 10); break;
    case 11: ShowShot(s, 53); s.mode = 12; break;
    case 12: ShowShot(s, 52); s.counter = 0; s.mode = 13; break;
    case 13: arm_run(s, t.y, false, -10); break;
    default: break;
  }
}

void main_shot(PlayerShotDefine& s) {
  if (s.state == 1) {
    s.x = static_cast<int16_t>(s.x + s.speed);
    if (s.kind == 3) s.y = static_cast<int16_t>(s.y + s.vstep);
  } else if (s.state == 2) {
    show_keep_width(s, 4 + s.counter);
    ++s.counter;
  }
  if (s.x > 320 || s.counter == 5) retire(s);
}

void missile_shot(PlayerShotDefine& s) {
  if (s.state == 1) {
    missile(s);
  } else if (s.state == 3) {
    s.power = 1;
    s.x = static_cast<int16_t>(s.x - ScrollSpeed);
    show_keep_width(s, 70 + s.counter);
    ++s.counter;
  }
  if (s.x > 320 || s.counter == 9) retire(s);
}

void psycho_shot(PlayerShotDefine& s) {
  if (s.state == 1) {
    s.x = static_cast<int16_t>(s.x + s.speed);
    s.counter = static_cast<int16_t>((s.counter + 1) % 4);
    ShowShot(s, kPsychoFrames[s.counter]);
  } else if (s.state == 2) {
    show_keep_width(s, 13 + s.counter);
    ++s.counter;
  }
  if (s.x > 320 || s.counter == 7) {
    retire(s);
    Player.special = 0;
  }
}

void force_field(PlayerShotDefine& s) {
  if (s.counter > 20) {
    retire(s);
    Player.special = 0;
    return;
  }
  ShowShot(s, 30 + kFieldFrames[s.counter]);
  ++s.counter;
}

void sonic_wave(PlayerShotDefine& s) {
  if (s.counter > 5) {
    retire(s);
    Player.special = 0;
    return;
  }
  ShowShot(s, 34 + s.counter);
  s.x = static_cast<int16_t>(s.x + kWaveSteps[s.counter]);
  ++s.counter;
}

void arm_shot(PlayerShotDefine& s) {
  if (s.state == 1) {
    arm(s);
  } else if (s.state == 2) {
    retire(s);
    return;
  } else if (s.state == 3) {
    ShowShot(s, 13 + s.counter);
    ++s.counter;
    s.power = static_cast<int16_t>(s.counter % 2);
    if (s.counter == 7) retire(s);
  }
  if (s.x > 320 || s.x < -20 || s.y < -20 || s.y > 144) retire(s);
}

}  // namespace

void PlayerShotDefine::Move() {
  if (state == 255) {  // a split missile's first frame
    state = 1;
    return;
  }
  switch (kind) {
    case 1: case 3: main_shot(*this); break;
    case 2: missile_shot(*this); break;
    case 10: psycho_shot(*this); break;
    case 12: force_field(*this); break;
    case 13: sonic_wave(*this); break;
    case 14: arm_shot(*this); break;
    default: break;
  }
}

void ItemDefine::Move() {
  x = static_cast<int16_t>(x - ScrollSpeed);
  if (x < -30) state = 0;
}
