#include "pc/mpu401.h"

#include "pc/capture.h"
#include "pc/context.h"
#include "pc/machine.h"

namespace pc {

bool Mpu401::uart() const { return m_->sound.mpu_uart != 0; }

uint8_t Mpu401::in(uint16_t port) {
  if (port == kStatus) return ack_waiting_ ? 0x00 : 0x80;
  ack_waiting_ = false;
  return kAck;
}

void Mpu401::out(uint16_t port, uint8_t value) {
  if (port == kStatus) {
    if (uart() && value != 0xFF) return;
    m_->sound.mpu_uart = value == 0x3F;
    ack_waiting_ = true;
    return;
  }
  if (!uart()) return;
  MidiByte b{};
  b.time = ctx().timebase.now();
  b.value = value;
  m_->streams.midi.push(b);
  capture_line("midi.log", "%llu %02X\n", static_cast<unsigned long long>(b.time), value);
}

}  // namespace pc
