#include "engine/cockpit.h"
#include "engine/world.h"
#include "stage5/layers.h"

int16_t DistanceColumns() {
  if (ScrollSpeed > 0) {
    if (enemy_datasize == 0) return 120;  // an empty script is read to its end
    return static_cast<int16_t>(static_cast<int32_t>(enemy_scrollx) * 120 / enemy_datasize);
  }
  if (BossEnergyMax == 0) return 0;
  return static_cast<int16_t>(static_cast<int32_t>(BossEnergy) * 120 / BossEnergyMax);
}

