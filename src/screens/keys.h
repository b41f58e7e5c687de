// The full-screen programs' key helpers, on the library's key tables.
#pragma once
#include <cstdint>

namespace screens {

// 1 while any key is held (_KS), else 0.
int16_t HitAnyKey();
// Clears _KBHIT, waits until a key goes down and returns its scan code, with
// _KBHIT cleared again.
uint8_t KBDWAIT();

namespace compact {
// The high-score table's test: 1 when any key went down since its latch was
// last cleared (_KE), else 0.
int16_t HitAnyKey();
}  // namespace compact

}  // namespace screens
