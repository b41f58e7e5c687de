// The form-2 weapons' shared steps: the laser started on a target, and the
// arms, one per enemy they may target or an untargeted pair.
#include "engine/effects.h"
#include "engine/weapons.h"
#include "engine/world.h"

namespace {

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

}  // namespace

void SendArms(PlayerDefine& p, bool (*lockable)(const EnemyDefine&)) {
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
  if constexpr (Tables::kOwnBeamSound) BeamSound(p.x);
  else PlayEffect(Effect::kPlayerBeam, p.x);
  if (eligible) return;
  const auto tx = static_cast<int16_t>(p.x + 3);
  if (const int16_t up = FreeShotSlot(45, 51); up >= 0) arm(p, up, 0, 255, tx, -16);
  if (const int16_t down = FreeShotSlot(45, 51); down >= 0) arm(p, down, 7, 255, tx, 160);
}

void StartLaser(PlayerDefine& p, int16_t target) {
  p.laserflag = 1;
  PlayerShot2Table.target = target;
  PlayerShot2Table.headx = p.x;
  PlayerShot2Table.heady = p.y;
  PlayerShot2Table.count = 18;
  PlayerShot2Table.step = 0;
}
