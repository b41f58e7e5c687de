/*
 * Turns the keyboard handler's tables into yes or no answers and idles for a fresh scan code.
 */
#include "screens/keys.h"

#include <algorithm>

#include "pc/context.h"
#include "qvaclass/keyboard.h"

namespace screens {

namespace {
int16_t any(const unsigned char (&table)[kKeyTable]) {
  return std::any_of(std::begin(table), std::end(table), [](unsigned char k) { return k != 0; }) ? 1 : 0;
}
}  // namespace

int16_t HitAnyKey() { return any(_KS); }

uint8_t KBDWAIT() {
  // A code left by an earlier press would end the wait at once.
  _KBHIT = 0;
  while (_KBHIT == 0) pc::ctx().timebase.idle();
  const uint8_t code = _KBHIT;
  _KBHIT = 0;
  return code;
}

namespace compact {
int16_t HitAnyKey() { return any(_KE); }
}  // namespace compact

}  // namespace screens
