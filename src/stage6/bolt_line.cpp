/*
 * Forwards a bolt's end points and colour unchanged to the drawing object.
 */
#include "engine/graphics.h"
#include "stage6/shots.h"

void BoltLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) { GR.Line(x1, y1, x2, y2, colour); }
