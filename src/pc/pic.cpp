#include "pc/pic.h"

namespace pc {

namespace {

// Priority order of the cascaded pair: 0, 1, then the slave's 8..15 in place of
// IRQ 2, then 3..7.
constexpr int kOrder[15] = {0, 1, 8, 9, 10, 11, 12, 13, 14, 15, 3, 4, 5, 6, 7};

// The master's line 2 takes the slave; a device on the bus's IRQ 2 comes in as IRQ 9.
int line_of(int irq) { return irq == 2 ? 9 : irq; }

int rank(int irq) {
  for (int i = 0; i < 15; ++i)
    if (kOrder[i] == irq) return i;
  return 15;
}

}  // namespace

void Pic::reset() {
  irr_ = 0;
  isr_ = 0;
  // As the BIOS leaves them: timer, keyboard, the cascade and IRQ 9 (which
  // stands in for IRQ 2) open.
  imr_ = 0xFDF8;
  read_isr_[0] = read_isr_[1] = 0;
}

void Pic::raise(int irq) { irr_ |= static_cast<uint16_t>(1u << line_of(irq)); }

void Pic::lower(int irq) { irr_ &= static_cast<uint16_t>(~(1u << line_of(irq))); }

int Pic::best() const {
  // A request is deliverable when it is unmasked (on the slave, the cascade line
  // must be open too) and ranks above everything in service.
  uint16_t open = static_cast<uint16_t>(irr_ & ~imr_);
  if (imr_ & 0x0004) open &= 0x00FF;
  open &= ~0x0004;
  if (!open) return -1;
  // Fully nested: a slave interrupt in service holds the master's cascade line in
  // service, which blocks every slave request until the master's EOI.
  int top_service = (isr_ & 0x0004) ? rank(8) : 15;
  for (int i = 0; i < top_service; ++i) {
    if ((isr_ >> kOrder[i]) & 1) {
      top_service = i;
      break;
    }
  }
  for (int i = 0; i < top_service; ++i) {
    const int irq = kOrder[i];
    if ((open >> irq) & 1) return irq;
  }
  return -1;
}

bool Pic::deliverable() const { return irr_ != 0 && best() >= 0; }

int Pic::acknowledge() {
  const int irq = best();
  if (irq < 0) return -1;
  irr_ &= static_cast<uint16_t>(~(1u << irq));
  isr_ |= static_cast<uint16_t>(1u << irq);
  if (irq >= 8) {
    isr_ |= 0x0004;  // the master sees the request on its cascade line
    return 0x70 + irq - 8;
  }
  return 0x08 + irq;
}

void Pic::end_of_interrupt(uint8_t& isr_byte) {
  // Non-specific EOI clears the highest-priority bit in service; with nothing in
  // service it does nothing.
  for (int b = 0; b < 8; ++b) {
    if (isr_byte & (1u << b)) {
      isr_byte &= static_cast<uint8_t>(~(1u << b));
      return;
    }
  }
}

uint8_t Pic::in(uint16_t port) {
  const int chip = (port & 0x80) ? 1 : 0;
  if (port & 1) return static_cast<uint8_t>(imr_ >> (8 * chip));
  // Port 20h/A0h reads the request register unless OCW3 selected the in-service one.
  const uint16_t reg = read_isr_[chip] ? isr_ : irr_;
  return static_cast<uint8_t>(reg >> (8 * chip));
}

void Pic::out(uint16_t port, uint8_t value) {
  const int chip = (port & 0x80) ? 1 : 0;
  if (port & 1) {
    const uint16_t shift = static_cast<uint16_t>(8 * chip);
    imr_ = static_cast<uint16_t>((imr_ & ~(0xFF << shift)) | (value << shift));
    return;
  }
  if ((value & 0x18) == 0x08) {  // OCW3
    if (value & 0x02) read_isr_[chip] = value & 0x01;
    return;
  }
  if ((value & 0x18) != 0) return;  // ICW1: initialisation is not modelled
  uint8_t isr_byte = static_cast<uint8_t>(isr_ >> (8 * chip));
  const uint8_t cmd = value & 0xE0;
  if (cmd == 0x20) {
    end_of_interrupt(isr_byte);
  } else if (cmd == 0x60) {
    isr_byte &= static_cast<uint8_t>(~(1u << (value & 7)));
  } else {
    return;
  }
  isr_ = chip ? static_cast<uint16_t>((isr_ & 0x00FF) | (isr_byte << 8))
              : static_cast<uint16_t>((isr_ & 0xFF00) | isr_byte);
}

}  // namespace pc
