// Stage 3's enemy sounds, panned by the enemy's column.
#include <algorithm>
#include <cstdlib>

#include "sound/mixer.h"
#include "stage3/enemies.h"

void PlayEnemySound(Effect e, int16_t x) {
  if (voiceon != 1) return;
  // Far off screen the quieter side stays silent rather than going negative.
  const int v = std::max(0, 3 - std::abs(x - 160) / 80);
  if (x < 140) sound::SetVolume(7, static_cast<int16_t>(v));
  else if (x > 180) sound::SetVolume(static_cast<int16_t>(v), 7);
  else sound::SetVolume(7, 7);
  PlayUnpanned(e);
}
