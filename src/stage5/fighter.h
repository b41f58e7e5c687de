// The fighter, which roams on random courses and fires when level with the
// ship; stages differ in a few numbers.
#pragma once
#include <cstdint>

#include <stage_records.h>  // the records of the stage compiling it

struct FighterRules {
  int16_t courses;         // it leaves once its course changes are above this
  int16_t shot_dx, shot_dy;  // its shot leaves from its left edge moved by these
};

void MoveFighter(EnemyDefine& e, const FighterRules& r);
