// Words the boss's parts share.
#pragma once
#include <cstdint>

#include "stage_records.h"

// Jaw modes.
inline constexpr int16_t kJawClosed = 0, kJawOpening = 1, kJawOpen = 2, kJawClosing = 3;

// The boss body that an owner word names; nullptr when the word does not name
// one (a cleared word reads 0, which may be any enemy's slot).
EnemyDefine* BossBodyOf(int16_t slot);
