// The laser: its head flies at the target and leaves lines that age.
#include <algorithm>
#include <cmath>

#include "engine/world.h"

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
  const float dx = Enemy[t.target].x + Play::kLaserAimRight - t.headx, dy = Enemy[t.target].y - t.heady;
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
