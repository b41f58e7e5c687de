#include "qvaclass/keyboard.h"

#include "pc/ports.h"
#include "qvaclass/fatal.h"

unsigned char _KS[kKeyTable];
unsigned char _KE[kKeyTable];
unsigned char _KBHIT;
pc::far_isr oldKBD;

namespace {
constexpr int kKeyboardVector = 9;
constexpr uint8_t kBreakBit = 0x80;

void unhook() { setOldKBDInt(); }
}  // namespace

// The prefixes E0h and E1h read as break codes of 60h and 61h, so the grey
// keys land on the entries of their keypad twins.
void keyStatusCheck() {
  pc::disable();
  const uint8_t b = pc::inportb(0x60);
  const uint8_t c = b & 0x7F;
  if (!(b & kBreakBit)) {
    if (!_KS[c]) {  // a typematic repeat of a held key changes nothing
      _KS[c] = 1;
      _KBHIT = c;
      _KE[c] = 1;
    }
  } else {
    _KS[c] = 0;
  }
  pc::outportb(0x20, 0x20);
  pc::enable();
}

int16_t setNewKBDInt() {
  oldKBD = pc::getvect(kKeyboardVector);
  pc::setvect(kKeyboardVector, keyStatusCheck);
  qva::hold(unhook);
  return 0;
}

int16_t setOldKBDInt() {
  pc::setvect(kKeyboardVector, oldKBD);
  qva::release(unhook);
  return 0;
}
