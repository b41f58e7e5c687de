// The enemy appearance script and the per-frame stage routine.
#pragma once
#include <cstdint>

#include "engine/stage.h"

int16_t SelectEnemy();
void AppearEnemy();
void AppearShipEnemy();
void AppearBossEnemy();
void ControlScrollSpeed();
