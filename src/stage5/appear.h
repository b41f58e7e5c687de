// Placing a script record's enemy into the first free slot.
#pragma once
#include <cstdint>

#include <stage_records.h>  // the records of the stage compiling it

// Where an enemy enters by each side of the record's entry byte.
struct EntryPoints {
  int16_t top_y, right_x, bottom_y, left_x;
};

// The first free slot, set up as kind k with frame 0 of its row; the position
// is the caller's. nullptr when every slot is in use.
EnemyDefine* TakeSlot(int16_t k);
// Places the record at enemy_scrollx by its entry side, runs Init and steps
// past the record; false (and nothing changes) when no slot was free.
bool Appear(const EntryPoints& at, EnemyDefine** placed = nullptr);
