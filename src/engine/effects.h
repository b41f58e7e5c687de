// Sound effects of the stage, played panned by the column of their source.
#pragma once
#include <cstdint>

enum class Effect { kPlayerShot, kPlayerBeam, kExplose, kExploseBig, kFball, kStageOwn, kStageOwn2, kStageOwn3 };

// With effects on: sets the panning for column x and plays the effect.
void PlayEffect(Effect e, int16_t x);
// With effects on: sets the panning for column x, or plays the effect with
// the panning as it stands.
void PanEffects(int16_t x);
void PlayUnpanned(Effect e);
// The arms' launch sound of a stage whose StageRules say it has its own.
void BeamSound(int16_t x);
