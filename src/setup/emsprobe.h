// The expanded-memory probe: is a manager there, working, with the free pages
// a stage's play buffer needs?
#pragma once
#include <cstdint>
#include <string>

namespace emsprobe {

inline constexpr uint16_t kPagesNeeded = 4;

// The int 67h vector's segment lacks the manager's device name at 000Ah.
bool EmsDriverMissing();
// The manager's status byte (0: working).
uint8_t EmsStatus();
// The text of a status byte that is not 0.
std::string EmsStatusText(uint8_t status);
// Unallocated pages; 0 when the call fails.
uint16_t EmsFreePages();

// The probe as the program runs it: the first failure's message on standard
// output without a line end, and the exit code (1 after a message, else 0).
int Probe();

}  // namespace emsprobe
