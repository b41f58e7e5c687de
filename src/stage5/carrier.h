// The carrier: moves with the ground; dying, it leaves an item of a random
// kind in the first free item slot and explodes.
#pragma once
#include <stage_records.h>  // the records of the stage compiling it

void MoveCarrier(EnemyDefine& e);
