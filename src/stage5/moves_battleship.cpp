#include "stage5/battleship.h"

void EnemyDefine::MoveStage1_1() { MoveBattleship(*this, {.passes = 10, .bomb_frames = 6, .wreck_stops_at_top = false}); }
