// Lets virtual time run for that many milliseconds, waiting as game code does
// (in real time, it waits that long).
#pragma once
#include <cstdint>

#include "pc/context.h"

namespace test {

inline void wait_ms(uint64_t ms) {
  pc::Timebase& tb = pc::ctx().timebase;
  const uint64_t end = tb.now() + pc::ms_to_clocks(ms);
  while (tb.now() < end) tb.idle();
}

}  // namespace test
