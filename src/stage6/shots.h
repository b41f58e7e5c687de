// What stage 6's attack routines and shot moves share.
#pragma once
#include <cstdint>

#include "engine/world.h"

// The shot shows entry `entry` of the shot table with its size.
inline void ShowShot(EnemyShotDefine& s, int entry) {
  s.sprite = EnemyShotTable.sprite[entry];
  s.width = EnemyShotTable.width[entry];
  s.height = EnemyShotTable.height[entry];
}

// The tracing-beam frame of direction d (1..16): opposite directions share one.
inline int SegmentEntry(int d) { return 21 + (d - 1) % 8; }

// The unit vector of direction d (1..16, clockwise from straight up); (0, 0)
// for 0.
float DirectionX(int d);
float DirectionY(int d);

// A line from (x1, y1), inside the play area, toward (x2, y2), drawn in the
// play buffer up to the play area's edge.
void DrawClippedLine(int x1, int y1, int x2, int y2, uint8_t colour);
// A line of play-area points drawn in the play buffer (the drawing object's).
void BoltLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
