// Channel 0 of the interval timer (ports 40h..43h): a rate generator on the
// 1193182 Hz clock that raises IRQ 0 once per period; divisor 0 means 65536.
#pragma once
#include <cstdint>

#include "pc/ports.h"
#include "pc/timebase.h"

namespace pc {

class Pit : public PortDevice, public Timed {
 public:
  void reset(uint64_t now);
  uint32_t divisor() const { return divisor_; }
  // After the program waited for a child: a timer does not owe the ticks that
  // fell while another program ran.
  void resync(uint64_t now);

  uint64_t next_event() const override { return next_tick_; }
  void fire(uint64_t now) override;

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

 private:
  uint16_t count_now() const;

  uint32_t divisor_ = 65536;
  uint64_t period_start_ = 0;
  uint64_t next_tick_ = 0;
  uint8_t access_ = 3;       // 1 low byte, 2 high byte, 3 low then high
  bool want_high_ = false;   // the next byte of a low-then-high write is the high one
  uint8_t low_ = 0;
  bool latched_ = false;
  uint16_t latch_ = 0;
  bool read_high_ = false;
};

}  // namespace pc
