#include "engine/state_record.h"

namespace {

void put32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
int32_t get32(const uint8_t* p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// Indices into the ship words.
enum : int {
  kRollCount = 2, kRollKind = 3, kDirection = 4, kWeaponMode = 5, kSpecial = 6,
  kMuzzle = 9, kState = 10, kTilt = 11, kArmLevel = 13, kShotLevel = 14, kForm = 15,
  kTransStep = 16, kForm2Tilt = 17,
};

bool within(int16_t v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

std::array<int16_t*, kShipWords> ShipWords(PlayerDefine& p) {
  return {&p.firecount, &p.psychocount, &p.rollcount, &p.rollkind,  &p.direction,
          &p.weaponmode, &p.special,    &p.energy,    &p.psychoenergy, &p.muzzle,
          &p.state,     &p.tilt,        &p.flash,     &p.armlevel,  &p.shotlevel,
          &p.form,      &p.transstep,   &p.form2tilt, &p.part1,     &p.part2,
          &p.part3,     &p.lastword};
}

std::array<uint8_t, kStateBytes> EncodeState(const SavedState& s) {
  std::array<uint8_t, kStateBytes> b{};
  put32(&b[0], s.star);
  put32(&b[4], s.back);
  put32(&b[8], s.enemy);
  put32(&b[12], s.score);
  for (int i = 0; i < kShipWords; ++i) {
    const auto u = static_cast<uint16_t>(s.ship[i]);
    b[16 + 2 * i] = static_cast<uint8_t>(u);
    b[17 + 2 * i] = static_cast<uint8_t>(u >> 8);
  }
  return b;
}

SavedState DecodeState(const uint8_t* b) {
  SavedState s;
  s.star = get32(&b[0]);
  s.back = get32(&b[4]);
  s.enemy = get32(&b[8]);
  s.score = get32(&b[12]);
  for (int i = 0; i < kShipWords; ++i) {
    s.ship[i] = static_cast<int16_t>(b[16 + 2 * i] | (b[17 + 2 * i] << 8));
  }
  return s;
}

bool ShipInRange(const SavedState& s) {
  const int16_t* w = s.ship;
  const bool form2 = w[kForm] == 1;
  return within(w[kRollCount], -1, 3) &&
         within(w[kRollKind], 0, 3) && within(w[kDirection], 0, 2) &&
         (w[kWeaponMode] == 0 || w[kWeaponMode] == 3 || w[kWeaponMode] == 6) &&
         within(w[kSpecial], 0, 7) && within(w[kMuzzle], 0, 4) &&
         (w[kState] == 0 || w[kState] == 1 || w[kState] == 4) &&
         within(w[kForm], 0, 1) && within(w[kTilt], 0, form2 ? 22 : 68) &&
         within(w[kArmLevel], 0, 2) && within(w[kShotLevel], 0, 2) &&
         within(w[kTransStep], 0, 7) && within(w[kForm2Tilt], 0, 14);
}

bool HasRestartMarker(const uint8_t* map, int32_t size, int32_t at) {
  for (int32_t p = at; p < at + 24; p += 3) {
    if (p >= 0 && p + 3 <= size && map[p + 2] == 30) return true;
  }
  return false;
}
