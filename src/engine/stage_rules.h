// How a stage's tables and state file may differ from the reference stage's. A
// stage that differs specialises StageRules<> in its stage_records.h (after
// including "engine/objects.h"); every other stage gets these values.
#pragma once
#include <cstdint>

template <class Stage = void>
struct StageRules {
  // Entries of the explosion table, and frames in a row of the sprite tables.
  static constexpr int kExplosionSize = 240;
  static constexpr int kRowLength = 12;
  // The state file holds the star layer's position less this.
  static constexpr int32_t kSavedStarLead = 20;
  // The arms' launch sound goes through the stage's own BeamSound (effects.h).
  static constexpr bool kOwnBeamSound = false;
};
using Tables = StageRules<>;
