// The per-frame weapon routine: keys, the command recogniser, the specials in
// progress, form-1 and form-2 fire and the laser.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "engine/collide.h"
#include "engine/effects.h"
#include "engine/keys.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

struct Command {
  int16_t length;
  Key keys[5];
};

constexpr Command psattack[7] = {
    {2, {kRight, kRight}},
    {5, {kLeft, kDown, kRight, kUp, kLeft}},
    {2, {kLeft, kLeft}},
    {3, {kRight, kUp, kLeft}},
    {2, {kLeft, kRight}},
    {3, {kUp, kDown, kDown}},
    {3, {kDown, kUp, kUp}},
};

bool any_arrow() { return _KE[kUp] || _KE[kDown] || _KE[kLeft] || _KE[kRight]; }

void clear_commands(PlayerDefine& p) {
  std::fill(std::begin(p.cmdprogress), std::end(p.cmdprogress), 0);
  std::fill(std::begin(p.cmdtimeout), std::end(p.cmdtimeout), 0);
}

void recognise(PlayerDefine& p) {
  for (int16_t c = 0; c < 7; ++c) {
    int16_t& progress = p.cmdprogress[c];
    int16_t& timeout = p.cmdtimeout[c];
    if (!_KS[kCtrl] || p.state != 1) {
      progress = timeout = 0;
    } else {
      if (progress != 0) ++timeout;
      if (_KE[psattack[c].keys[progress]]) {
        ++progress;
        timeout = 0;
      } else if (any_arrow()) {
        progress = timeout = 0;
      }
      if (progress == psattack[c].length) {
        p.special = static_cast<int16_t>(c + 1);
        if (p.SecondAttack() == 0) p.special = 0;
        clear_commands(p);
        return;
      }
    }
    if (timeout > 10) progress = timeout = 0;
  }
}

void beam_step(PlayerDefine& p) {
  if (PlayerShot[32].counter >= 14) {
    p.x = static_cast<int16_t>(p.x > 58 ? p.x - 33 : 25);
    const int16_t h2 = static_cast<int16_t>(p.height / 2);
    if (Point(p.x, p.y, kCrushLo, kCrushHi) || Point(p.x, static_cast<int16_t>(p.y - h2), kCrushLo, kCrushHi) ||
        Point(p.x, static_cast<int16_t>(p.y + h2), kCrushLo, kCrushHi)) {
      p.energy = 0;
      p.special = 0;
      for (int i = 32; i <= 38; ++i) PlayerShot[i].state = 0;
    }
  }
  for (int k = 0; k < kBeamSegments; ++k) {
    PlayerShotDefine& s = PlayerShot[32 + k];
    if (s.state == 3) s.state = 1;
    if (s.state != 1) continue;
    // The table ends with counter 37; the last step shows its last row again.
    const int c = std::min<int>(s.counter, kBeamFrames - 1);
    s.x = static_cast<int16_t>(p.x + PSX(c, k) + p.width / 2);
    const int entry = PSADR(c, k);
    s.sprite = PlayerShotTable.sprite[entry];
    s.width = PlayerShotTable.width[entry];
    s.height = PlayerShotTable.height[entry];
    s.power = 4;
    if (++s.counter > 38) {
      s.state = 4;
      s.counter = 0;
      p.special = 0;
    }
  }
}

bool lockable(const EnemyDefine& e) {
  for (int16_t k : {9, 10, 14, 15, 20, 21, 30}) {
    if (e.kind == k) return false;
  }
  return true;
}

void arm(PlayerDefine& p, int16_t slot, int16_t mode, int16_t target, int16_t tx, int16_t ty) {
  PlayerShotDefine& s = PlayerShot[slot];
  s.kind = 14;
  s.x = static_cast<int16_t>(p.x + 3);
  s.y = p.y;
  s.sprite = PlayerShotTable.sprite[46];
  s.width = PlayerShotTable.width[46];
  s.height = 0;
  s.mode = mode;
  s.target = target;
  s.tx = tx;
  s.ty = ty;
  s.state = 1;
  s.power = static_cast<int16_t>(p.armlevel == 2 ? 0 : 1);
  s.flight = s.counter = 0;
  ++p.armcount;
}

void arms(PlayerDefine& p) {
  const int m = p.weaponmode;
  const int limit = p.part1 < 1 ? 48 - m / 3 : 52 - 2 * (m / 3);
  bool eligible = false;
  for (int16_t i = kEnemyCount - 1; i >= 0; --i) {
    const EnemyDefine& e = Enemy[i];
    if (e.state != 1 || !lockable(e)) continue;
    eligible = true;
    const int16_t slot = FreeShotSlot(45, limit - 1);
    if (slot >= 0) arm(p, slot, static_cast<int16_t>(p.y < e.y ? 7 : 0), i, 0, 0);
  }
  PlayEffect(Effect::kPlayerBeam, p.x);
  if (eligible) return;
  const auto tx = static_cast<int16_t>(p.x + 3);
  if (const int16_t up = FreeShotSlot(45, 51); up >= 0) arm(p, up, 0, 255, tx, -16);
  if (const int16_t down = FreeShotSlot(45, 51); down >= 0) arm(p, down, 7, 255, tx, 160);
}

}  // namespace

void PlayerDefine::AttackCommon() {
  if (special == 0 && state == 1) {
    if (_KE[kPgUp]) {
      _KE[kPgUp] = 0;
      if (weaponmode > 0) weaponmode = static_cast<int16_t>(weaponmode - 3);
    }
    if (_KE[kPgDn]) {
      _KE[kPgDn] = 0;
      if (weaponmode < 6) weaponmode = static_cast<int16_t>(weaponmode + 3);
    }
  }
  switch (special) {
    case 0:
      recognise(*this);
      for (Key k : {kUp, kDown, kLeft, kRight}) _KE[k] = 0;
      break;
    case 1: special = 0; break;
    case 2: beam_step(*this); break;
    case 5: Transform(); break;
    case 6: case 7:
      if (flash-- == 0) special = flash = 0;
      break;
    default: break;
  }
  if (laserflag) LineAttack();
  PlayerShot2Table.Move();
  if (armcount != 0) {
    bool flying = false;
    for (int i = 45; i <= 51; ++i) flying |= PlayerShot[i].kind == 14 && PlayerShot[i].state == 1;
    if (!flying) armcount = 0;
  }
  if (missileflag && PlayerShot[41].state == 0 && PlayerShot[42].state == 0) missileflag = 0;
  for (PlayerShotDefine& s : PlayerShot) {
    if (s.state != 0) s.Move();
  }
  if (muzzle >= 1 && muzzle <= 3) ++muzzle;
  else if (muzzle == 4) muzzle = 0;
  if (psychocount++ > (60 - 6 * weaponmode) / 2) {
    psychocount = 0;
    if (psychoenergy < 130) ++psychoenergy;
  }
}

void PlayerDefine::Attack1() {
  if (special != 0 || !_KS[kAlt] || state != 1) return;
  if (firecount++ < weaponmode + 1 + (part1 <= 0 ? 4 : 0)) return;
  firecount = 0;
  if (rollkind == 0) {
    rollkind = static_cast<int16_t>(direction + 1);
    rollcount = 3;
  }
  if (!missileflag) {
    missileflag = 1;
    MissileAttack();
  }
}

void PlayerDefine::Attack2() {
  if (!_KS[kAlt] || state != 1) return;
  if (laserflag == 0) {
    for (int16_t i = 0; i < kEnemyCount; ++i) {
      if (Enemy[i].state == 0 || !lockable(Enemy[i])) continue;
      laserflag = 1;
      PlayerShot2Table.target = i;
      PlayerShot2Table.headx = x;
      PlayerShot2Table.heady = y;
      PlayerShot2Table.count = 18;
      PlayerShot2Table.step = 0;
      break;
    }
  }
  if (armcount == 0) arms(*this);
}

void PlayerDefine::LineAttack() {
  PlayerShot2TableDefine& t = PlayerShot2Table;
  if (part2 <= 0 || t.target < 0 || t.target >= kEnemyCount || Enemy[t.target].state == 0) return;
  const auto free = std::find(t.life, t.life + kLaserLines, 0);
  if (free == t.life + kLaserLines) return;
  const auto k = free - t.life;
  t.x[k] = static_cast<int16_t>(t.headx);
  t.y[k] = static_cast<int16_t>(t.heady);
  t.life[k] = 16;
  t.power[k] = static_cast<int16_t>(t.step % 3 == 0 ? 1 : 0);
  ++t.step;
  const float dx = Enemy[t.target].x - t.headx, dy = Enemy[t.target].y - t.heady;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return;
  t.headx += 7.0f * dx / d;
  t.heady += 7.0f * dy / d;
}

void PlayerShot2TableDefine::Move() {
  for (int k = 0; k < kLaserLines; ++k) {
    if (life[k] > 0) --life[k];
    const int entry = 56 + life[k] / 2;
    sprite[k] = PlayerShotTable.sprite[entry];
    width[k] = PlayerShotTable.width[entry];
    height[k] = PlayerShotTable.height[entry];
  }
}
