// One call of the expanded-memory manager through int 67h, for tests and their programs.
#pragma once
#include "pc/cpu.h"

namespace test {

inline pc::REGS ems(uint8_t function, uint16_t bx = 0, uint16_t dx = 0, uint8_t al = 0) {
  pc::REGS r{};
  r.h.ah = function;
  r.h.al = al;
  r.x.bx = bx;
  r.x.dx = dx;
  pc::int86(0x67, &r, &r);
  return r;
}

}  // namespace test
