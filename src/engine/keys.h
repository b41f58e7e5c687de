// Scan codes the engine reads.
#pragma once
#include "qvaclass/keyboard.h"

enum Key : uint8_t {
  kEsc = 1, k2 = 3, kTab = 15, kQ = 16, kE = 18, kCtrl = 29, kS = 31, kM = 50, kAlt = 56,
  kF1 = 59, kF7 = 65, kF9 = 67, kF10 = 68, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
  kDown = 80, kPgDn = 81,
};
