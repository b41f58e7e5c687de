// Frame counters that run down once a frame and may run negative. They stop at
// the bottom of the 16-bit range instead of wrapping back to large values.
#pragma once
#include <cstdint>
#include <limits>

inline int16_t CountDown(int16_t& counter) {
  const int16_t before = counter;
  if (counter > std::numeric_limits<int16_t>::min()) --counter;
  return before;
}
