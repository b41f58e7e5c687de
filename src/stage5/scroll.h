// The back-tile and star layers and the scroll speed.
#pragma once
#include <cstdint>

#include "engine/stage.h"

void EaseScrollSpeed();
int16_t BackScroll();
void StarScroll();
// Brings in one column of the back-tile layer at x from back_scrollx.
void PlaceColumn(int16_t x);
