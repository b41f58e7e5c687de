// The per-frame weapon routine: keys, the command recogniser, the specials in
// progress and the shots' bookkeeping; form-1 fire.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "engine/collide.h"
#include "engine/key_readers.h"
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

bool any_arrow() { return GetKE(kUp) || GetKE(kDown) || GetKE(kLeft) || GetKE(kRight); }

void clear_commands(PlayerDefine& p) {
  std::fill(std::begin(p.cmdprogress), std::end(p.cmdprogress), 0);
  std::fill(std::begin(p.cmdtimeout), std::end(p.cmdtimeout), 0);
}

void recognise(PlayerDefine& p) {
  for (int16_t c = 0; c < 7; ++c) {
    int16_t& progress = p.cmdprogress[c];
    int16_t& timeout = p.cmdtimeout[c];
    if (!GetKS(kCtrl) || p.state != 1) {
      progress = timeout = 0;
    } else {
      if (progress != 0) ++timeout;
      if (GetKE(psattack[c].keys[progress])) {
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
    p.x = static_cast<int16_t>(p.x > Rules::kRecoilAbove ? p.x - 33 : Rules::kRecoilTo);
    const int16_t h2 = static_cast<int16_t>(p.height / 2);
    if (Point(p.x, p.y, kCrushLo, kCrushHi) || Point(p.x, static_cast<int16_t>(p.y - h2), kCrushLo, kCrushHi) ||
        Point(p.x, static_cast<int16_t>(p.y + h2), kCrushLo, kCrushHi)) {
      p.energy = 0;
      p.special = 0;
      for (int i = 32; i <= 38; ++i) PlayerShot[i].state = 0;
    }
  }
  for (int k = 0; k < Rules::kBeamSegments; ++k) {
    PlayerShotDefine& s = PlayerShot[32 + k];
    if (s.state == 3) s.state = 1;
    if (s.state != 1) continue;
    // The table ends with counter 37; the last step shows its last row again.
    const int c = std::min<int>(s.counter, kBeamFrames - 1);
    s.x = static_cast<int16_t>(p.x + PSX(c, k) + p.width / Rules::kBeamWidthDivisor);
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

}  // namespace

void PlayerDefine::AttackCommon() {
  if (special == 0 && state == 1) {
    if (GetKE(kPgUp)) {
      ClearKE(kPgUp);
      if (weaponmode > 0) weaponmode = static_cast<int16_t>(weaponmode - 3);
    }
    if (GetKE(kPgDn)) {
      ClearKE(kPgDn);
      if (weaponmode < 6) weaponmode = static_cast<int16_t>(weaponmode + 3);
    }
  }
  switch (special) {
    case 0:
      recognise(*this);
      for (Key k : {kUp, kDown, kLeft, kRight}) ClearKE(k);
      break;
    case 1: special = 0; break;
    case 2: beam_step(*this); break;
    case 5: Transform(); break;
    case 6: case 7:
      if (flash-- == 0) special = flash = 0;
      break;
    default: break;
  }
  if (!Rules::kWeaponStepsOnlyAlive || state == 1) {
    if (laserflag) LineAttack();
    PlayerShot2Table.Move();
    if (armcount != 0) {
      bool flying = false;
      for (int i = 45; i <= 51; ++i) flying |= PlayerShot[i].kind == 14 && PlayerShot[i].state == 1;
      if (!flying) armcount = 0;
    }
    if (missileflag && PlayerShot[41].state == 0 && PlayerShot[42].state == 0) missileflag = 0;
  }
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
  if (special != 0 || !GetKS(kAlt) || state != 1) return;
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
