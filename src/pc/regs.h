// Register blocks handed to software interrupts and driver entry points.
#pragma once
#include <cstdint>

namespace pc {

struct WORDREGS {
  uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};

struct BYTEREGS {
  uint8_t al, ah, bl, bh, cl, ch, dl, dh;
};

// Byte registers alias the low and high halves of the word registers, as on the CPU.
union REGS {
  WORDREGS x;
  BYTEREGS h;
};

struct SREGS {
  uint16_t es, cs, ss, ds;
};

inline constexpr uint16_t kCarryFlag = 0x0001;
inline constexpr uint16_t kInterruptFlag = 0x0200;

}  // namespace pc
