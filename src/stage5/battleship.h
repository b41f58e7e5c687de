// The battleship: flies back and forth on its float position, bombs upward
// from four hatches and fires down at the ship; stages differ in a few numbers.
#pragma once
#include <cstdint>

#include <stage_records.h>  // the records of the stage compiling it

struct BattleshipRules {
  int16_t passes;           // it leaves when its pass count was above this at the right turn
  int16_t bomb_frames;      // the bombs follow their hatches until the counter was above this
  bool wreck_stops_at_top;  // the wreck scrolls only while its top is inside the play area
};

void MoveBattleship(EnemyDefine& e, const BattleshipRules& r);
// Outside the bounds of the big ships, which are measured by the battleship's
// outer slices.
bool OutsideShipBounds(const EnemyDefine& e);
// One frame of a big wreck: debris across it, sinking ever faster, scrolling
// (while its top is inside the play area when stops_at_top); freed once off
// screen.
void SinkWreck(EnemyDefine& e, bool stops_at_top);
