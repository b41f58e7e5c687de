// The arms' launch sound: the game's build pans it by the ship's column, the
// second build plays it as the card stands.
#include "engine/effects.h"
#include "engine/world.h"
#include "sound/mixer.h"

void BeamSound([[maybe_unused]] int16_t x) {
  if (voiceon != 1) return;
#ifndef VORLASK_UNPANNED_BEAM
  if (x < 140) {
    const int16_t q = static_cast<int16_t>((160 - x) / 100);
    sound::SetVolume(static_cast<int16_t>(7 - q), q);
  } else if (x > 180) {
    const int16_t q = static_cast<int16_t>((x - 160) / 100);
    sound::SetVolume(q, static_cast<int16_t>(7 - q));
  } else {
    sound::SetVolume(7, 7);
  }
#endif
  PlayUnpanned(Effect::kPlayerBeam);
}
