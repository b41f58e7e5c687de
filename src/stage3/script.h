// Stage 3's stage module: the script's appearance routines and the dispatch.
#pragma once
#include <cstdint>

#include "engine/stage.h"

// A single enemy from a script record; false (the record stays) when no slot
// is free.
bool AppearEnemy(uint8_t side, uint8_t coord, uint8_t kind);
// A formation of up to eight members in the lowest free slots.
void AppearShipEnemy(uint8_t side, uint8_t coord, uint8_t kind);
// One step of the enemy script: 1 in the frame in which it ends.
int16_t SelectEnemy();
// One frame of every enemy by its kind's routine.
void MoveEnemies();
