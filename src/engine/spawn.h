// Spawning enemies into the first free slot.
#pragma once
#include <cstdint>

#include "stage_records.h"

// Returns the slot taken, or -1 when every slot is in use (nothing changes then).
int16_t _SetEnemy(int16_t x, int16_t y, int16_t kind, int16_t p1, int16_t p2, int16_t p3, int16_t p4,
                  int16_t p5);
// First free slot of the pool, or -1.
int16_t FreeEnemySlot();
// A debris explosion at a point (the ships' deaths); false when no slot is free.
bool PlaceDebris(int16_t x, int16_t y);
// An item of a random kind at a point, in the first free item slot; false
// when every slot is in use.
bool DropItem(int16_t x, int16_t y);
