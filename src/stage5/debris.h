// The debris a big wreck scatters.
#pragma once
#include <cstdint>

#include <stage_records.h>  // the records of the stage compiling it

// One call of a wreck's debris over the box x1..x2, y1..y2: a piece on every
// second call, n pieces in all; true when a piece was placed.
bool ScatterDebris(EnemyDefine& e, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n);
