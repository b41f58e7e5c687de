// The FM synthesis chip at 388h (register index; status when read) and 389h
// (register value). Register writes go to the machine's FM stream with their
// times (and to --capture); the front end synthesises the sound from them.
// The two timers work as the detection of the chip expects: register 02h (timer 1,
// 80 us steps) and 03h (timer 2, 320 us steps) hold the presets, and register 04h
// starts (bits 0, 1) and masks (bits 6, 5) them, or with bit 7 clears the flags.
// A timer counts up from its preset and overflows at 256, sets its status flag
// (bit 6 for timer 1, bit 5 for timer 2, and bit 7 with either) unless it is
// masked, reloads and goes on.
#pragma once
#include <cstdint>

#include "pc/ports.h"
#include "pc/timebase.h"

namespace pc {

struct Machine;

class Opl : public PortDevice, public Timed {
 public:
  static constexpr uint16_t kIndex = 0x388;
  static constexpr uint16_t kData = 0x389;

  void init(Machine* m) { m_ = m; }
  uint8_t reg(uint8_t index) const { return regs_[index]; }
  uint8_t status(uint64_t now);

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

  uint64_t next_event() const override;
  void fire(uint64_t now) override { update(now); }

 private:
  struct Timer {
    bool running = false;
    bool masked = false;
    uint64_t start = 0;
    uint32_t step_us = 0;      // 80 or 320
    uint32_t steps = 0;        // 256 - preset
    uint64_t overflows = 0;    // overflows accounted for since start
  };
  void update(uint64_t now);
  void control(uint8_t value, uint64_t now);
  uint64_t overflow_time(const Timer& t, uint64_t n) const;

  Machine* m_ = nullptr;
  uint8_t index_ = 0;
  uint8_t regs_[256] = {};
  uint8_t flags_ = 0;  // status bits 6 and 5
  Timer timers_[2];
};

}  // namespace pc
