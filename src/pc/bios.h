// The BIOS: its data area, its default vectors and its hardware interrupt handlers.
#pragma once
#include <cstdint>

namespace pc {

inline constexpr uint16_t kBiosSegment = 0xF000;
inline constexpr uint32_t kBiosTicks = 0x46C;     // 0040:006C, ticks since midnight
inline constexpr uint32_t kBiosMidnight = 0x470;  // 0040:0070
inline constexpr uint32_t kTicksPerDay = 0x1800B0;

// Fills the vector table and the data area as the BIOS leaves them at boot.
void bios_init();
// Sets the tick count from the machine's time of day.
void bios_set_time_of_day();

}  // namespace pc
