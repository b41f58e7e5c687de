// The per-kind enemy routines, dispatched by kind.
#pragma once
#include <stage_records.h>  // the records of the stage compiling it

void MoveEnemy(EnemyDefine& e);
