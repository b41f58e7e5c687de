// The MPU-401 MIDI interface at 330h (data) and 331h (status and command). Status
// bit 6 clear: ready for a byte (always); bit 7 clear: a byte waits at 330h. Every
// command is acknowledged with FEh; FFh resets to the intelligent mode and 3Fh
// enters UART mode, in which the bytes written to 330h go out on the MIDI line
// (the machine's MIDI stream, and --capture) and only FFh is taken as a command.
// The mode lives in the machine: it outlasts a program, as the card's does.
#pragma once
#include <cstdint>

#include "pc/ports.h"

namespace pc {

struct Machine;

class Mpu401 : public PortDevice {
 public:
  static constexpr uint16_t kData = 0x330;
  static constexpr uint16_t kStatus = 0x331;
  static constexpr uint8_t kAck = 0xFE;

  void init(Machine* m) { m_ = m; }
  bool uart() const;

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

 private:
  Machine* m_ = nullptr;
  bool ack_waiting_ = false;
};

}  // namespace pc
