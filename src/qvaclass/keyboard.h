// The game's own keyboard interrupt: it keeps which keys are held, which went
// down since the reader last took them, and the last key that went down, by
// set-1 scan code.
#pragma once
#include <cstdint>

#include "pc/cpu.h"

inline constexpr int kKeyTable = 128;

extern unsigned char _KS[kKeyTable];  // 1 while the key is down
extern unsigned char _KE[kKeyTable];  // set when the key goes down; readers clear it
extern unsigned char _KBHIT;          // scan code of the key that went down last
extern pc::far_isr oldKBD;            // the interrupt 9 vector before setNewKBDInt

void keyStatusCheck();
int16_t setNewKBDInt();
int16_t setOldKBDInt();
