// What each stage program supplies to the engine under the slot names every
// stage uses (its folder also provides "stage_records.h" and kStageFiles).
// The map readers and the enemy module's helpers are stage 5's, lent to the
// others (stage5/layers.h, stage5/enemy_math.h).
#pragma once

// The stage set-up before the first frame, and the per-frame stage routine.
void InitStage1();
void Stage2();
// The per-frame resets the frame loop runs before the stage routine.
void RestoreBack();
// The sprite tables built before main, in their order.
void LoadStaticTables();
