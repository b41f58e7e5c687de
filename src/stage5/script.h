// The enemy appearance script and the per-frame stage routine.
#pragma once
#include <cstdint>

void Stage2();
int16_t SelectEnemy();
void AppearEnemy();
void AppearShipEnemy();
void AppearBossEnemy();
void ControlScrollSpeed();
// Starts the boss's song or CD track by the music kind.
void StartBossMusic();
