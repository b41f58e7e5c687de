// Stage 2's stage module: the enemy script and the star layer.
#pragma once
#include <cstdint>

#include "engine/stage.h"

// One step of the enemy script: 1 in the frame in which it ends.
int16_t SelectEnemy();
// The set-up's first four records, placed without the boss's music.
void PlaceFirstEnemies();
void StarScroll();
// One frame of every enemy by its kind's routine.
void MoveEnemies();
