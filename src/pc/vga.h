// The VGA: BIOS video modes 03h and 13h and the text cursor's shape and place
// (int 10h), the DAC ports 3C7h/3C8h/3C9h, and the input status port 3DAh with
// vertical retrace on a 70 Hz schedule.
#pragma once
#include <cstdint>

#include "pc/ports.h"
#include "pc/regs.h"
#include "pc/timebase.h"

namespace pc {

struct Machine;

class Vga : public PortDevice, public Timed {
 public:
  static constexpr uint64_t kRefreshHz = 70;
  // Vertical blanking: 45 of the 449 lines of a frame.
  static constexpr uint64_t kRetraceClocks = kPitHz * 45 / 449 / kRefreshHz;

  void init(Machine* m);
  void set_mode(uint8_t mode);
  uint8_t mode() const;
  static bool in_retrace(uint64_t now);
  // When the retrace next begins or ends.
  static uint64_t next_change(uint64_t now);

  uint64_t next_event() const override;
  void fire(uint64_t) override {}

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

  static void int10(REGS& r, SREGS& s);

 private:
  static uint64_t frame_start(uint64_t k);
  Machine* m_ = nullptr;
  // Retrace edges are events only while a program watches port 3DAh, so that an
  // idle program is not woken 140 times a second for nothing.
  uint64_t last_poll_ = 0;
  bool polled_ = false;
};

// The cursor shape a mode set gives text mode: lines 6 and 7 of the cell.
inline constexpr uint16_t kTextCursorShape = 0x0607;

// The colours the BIOS loads into the DAC with a mode.
void default_palette(uint8_t mode, uint8_t dac[768]);

}  // namespace pc
