// The back-tile and star layers and the scroll speed.
#pragma once
#include <cstdint>

#include "engine/stage.h"
#include <stage_records.h>  // the records of the stage compiling it

void EaseScrollSpeed();
int16_t BackScroll();
void StarScroll();
// Brings in one column of the back-tile layer at x from back_scrollx.
void PlaceColumn(int16_t x);
// Every star moves by its speed (or by 1 pixel, by the stage's PlayRules); one
// past x -60 is freed.
void MoveStars();
// The first free star of slots first..last, or none.
BackDefine* FreeStar(int first, int last);
// A star of the star record rec, entering at the right edge.
void LightStar(BackDefine& s, const uint8_t* rec);
