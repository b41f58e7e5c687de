// The per-kind enemy routines, dispatched by kind.
#pragma once
#include "stage_records.h"

void MoveEnemy(EnemyDefine& e);
