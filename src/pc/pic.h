// The pair of interrupt controllers: master (ports 20h/21h, IRQ 0..7, vectors
// 08h..0Fh) and slave (A0h/A1h, IRQ 8..15, vectors 70h..77h) on the master's IRQ 2.
#pragma once
#include <cstdint>

#include "pc/ports.h"

namespace pc {

class Pic : public PortDevice {
 public:
  void reset();
  // A device raises its interrupt line (edge): the request stays pending until
  // the CPU takes it; further raises meanwhile merge with it. The bus's IRQ 2
  // is wired to the slave's IRQ 9, as on every AT.
  void raise(int irq);
  // Withdraws a request not yet taken.
  void lower(int irq);
  // The CPU takes the highest-priority deliverable request: marks it in service
  // and returns its vector, or -1 when none may be delivered now.
  int acknowledge();
  bool deliverable() const;

  uint16_t requests() const { return irr_; }
  uint16_t in_service() const { return isr_; }
  uint16_t masks() const { return imr_; }

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

 private:
  int best() const;
  static void end_of_interrupt(uint8_t& isr_byte);

  uint16_t irr_ = 0;  // bit n: IRQ n requested
  uint16_t isr_ = 0;  // bit n: IRQ n in service
  uint16_t imr_ = 0;  // bit n: IRQ n masked
  uint8_t read_isr_[2] = {0, 0};
};

}  // namespace pc
