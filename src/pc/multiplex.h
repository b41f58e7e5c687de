// int 2Fh, the multiplex interrupt: resident services (the XMS driver, the CD-ROM
// extensions) claim a multiplex number, the AH of their calls. A call with a
// number nobody claimed comes back with its registers unchanged.
#pragma once
#include <array>
#include <cstdint>

#include "pc/cpu.h"
#include "pc/dos.h"

namespace pc {

// Where DOS keeps its int 2Fh routine.
inline constexpr uint16_t kMultiplexSegment = kDosSegment;
inline constexpr uint16_t kMultiplexEntry = 0x02F0;

class Multiplex {
 public:
  // Places the routine and points int 2Fh at it.
  void init();
  // The routine that serves the calls with AH = id.
  void claim(uint8_t id, service_fn service);

 private:
  static void int2f(REGS& r, SREGS& s);
  std::array<service_fn, 256> services_{};
};

}  // namespace pc
