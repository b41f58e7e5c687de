// Programs the interval timer's channel 0 as the game's timer code does.
#pragma once
#include <cstdint>

#include "pc/cpu.h"
#include "pc/ports.h"

namespace test {

inline void set_timer_divisor(uint16_t divisor) {
  pc::disable();
  pc::outportb(0x43, 0x34);
  pc::outportb(0x40, static_cast<uint8_t>(divisor));
  pc::outportb(0x40, static_cast<uint8_t>(divisor >> 8));
  pc::enable();
}

}  // namespace test
