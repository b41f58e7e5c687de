// The Sound Blaster and DMA channel 1 programmed through their ports, as a
// program of the game does (for tests and the tests' programs).
#pragma once
#include <cstdint>

#include "pc/ports.h"

namespace test {

inline void dsp(uint16_t base, uint8_t byte) { pc::outportb(base + 0x0C, byte); }

inline bool reset_dsp(uint16_t base) {
  pc::outportb(base + 6, 1);
  pc::outportb(base + 6, 0);
  return (pc::inportb(base + 0x0E) & 0x80) && pc::inportb(base + 0x0A) == 0xAA;
}

// Channel 1 from linear address a for n bytes.
inline void program_dma(uint32_t a, uint32_t n) {
  pc::outportb(0x0A, 0x05);
  pc::outportb(0x0C, 0x00);
  pc::outportb(0x0B, 0x49);
  pc::outportb(0x02, static_cast<uint8_t>(a));
  pc::outportb(0x02, static_cast<uint8_t>(a >> 8));
  pc::outportb(0x83, static_cast<uint8_t>(a >> 16));
  pc::outportb(0x03, static_cast<uint8_t>(n - 1));
  pc::outportb(0x03, static_cast<uint8_t>((n - 1) >> 8));
  pc::outportb(0x0A, 0x01);
}

// Speaker on, then a block of n bytes of 8-bit output at time constant tc.
inline void play_block(uint16_t base, uint8_t tc, uint32_t n) {
  dsp(base, 0xD1);
  dsp(base, 0x40);
  dsp(base, tc);
  dsp(base, 0x14);
  dsp(base, static_cast<uint8_t>(n - 1));
  dsp(base, static_cast<uint8_t>((n - 1) >> 8));
}

}  // namespace test
