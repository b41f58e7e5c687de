// The timer interrupt and the game clock: the interval timer at 1193182 / 8192 =
// 145.65 ticks a second; each tick advances the clock and runs one step of the
// MIDI player, then one of the FM player; one tick in eight goes on to the
// handler that was there before, so the BIOS time of day keeps running.
#pragma once
#include <cstdint>

#include "pc/cpu.h"

namespace sound {

extern uint32_t timecount;     // ticks since initint8
extern int16_t intrflag;       // ticks taken and not yet processed by the running handler
extern pc::far_isr oldint8;    // vector 8 before initint8

void initint8();
void closeint8();
uint32_t getclock();
void int8();

}  // namespace sound
