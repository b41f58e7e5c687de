// The arms' launch sound: the game's build pans it by the ship's column, the
// second build plays it as the card stands.
#include "engine/effects.h"
#include "engine/world.h"
#include "sound/mixer.h"
#include "stage2/beam_volume.h"

void BeamSound([[maybe_unused]] int16_t x) {
  if (voiceon != 1) return;
#ifndef VORLASK_UNPANNED_BEAM
  const Volumes v = BeamVolumes(x);
  sound::SetVolume(v.left, v.right);
#endif
  PlayUnpanned(Effect::kPlayerBeam);
}
