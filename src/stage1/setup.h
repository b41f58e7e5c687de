// Stage 1's stage module: set-up, scenery, script and the per-frame routine.
#pragma once
#include <cstdint>

#include "engine/stage.h"

void StarScroll();
// One step of the enemy script: 1 in the frame in which it ends.
int16_t SelectEnemy();
// The boss's arrival: the enemies on screen explode and its sprites load.
void LoadBoss1();
// Loads "boss1.qva" into sprite rows 20 and 21.
void LoadBossSprites();
