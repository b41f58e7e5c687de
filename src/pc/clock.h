// Units of the time base: clocks of the interval timer's 1193182 Hz input.
#pragma once
#include <cstdint>

namespace pc {

inline constexpr uint64_t kPitHz = 1193182;
inline constexpr uint64_t kNever = UINT64_MAX;

inline constexpr uint64_t ms_to_clocks(uint64_t ms) { return ms * kPitHz / 1000; }
inline constexpr uint64_t clocks_to_ms(uint64_t clocks) { return clocks * 1000 / kPitHz; }

}  // namespace pc
