// Waiting on the game clock (the timer must be hooked).
#pragma once
#include <cstdint>

namespace screens {

// Until the clock has advanced ticks from start (32-bit, so across a wrap too).
void WaitFrom(uint32_t start, uint32_t ticks);
// Until the next tick: the end of every pass of a loop that no pace holds.
void WaitTick();

}  // namespace screens
