// Stage 1's boss: a body circled by eight turrets.
#pragma once
#include <cstdint>

#include "engine/world.h"

inline constexpr int kTurrets = 8;
extern const int16_t RX[64], RY[64];

// The body's start: its values and its turrets.
void StartBoss(EnemyDefine& body);
