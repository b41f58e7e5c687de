// The crawler, which drops onto scenery (or rises under it), crawls along it
// firing pairs of shots, and leaves; stage 2's bouncer is the same routine on
// another sprite row.
#pragma once
#include <cstdint>

#include <stage_records.h>  // the records of the stage compiling it

void MoveCrawler(EnemyDefine& e, int row);
