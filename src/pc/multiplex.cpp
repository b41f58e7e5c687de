#include "pc/multiplex.h"

#include "pc/context.h"

namespace pc {

void Multiplex::init() {
  Cpu& cpu = ctx().cpu;
  cpu.place(kMultiplexSegment, kMultiplexEntry, int2f);
  cpu.set_vector(0x2F, far_isr(kMultiplexSegment, kMultiplexEntry));
}

void Multiplex::claim(uint8_t id, service_fn service) { services_[id] = service; }

void Multiplex::int2f(REGS& r, SREGS& s) {
  const service_fn service = ctx().multiplex.services_[r.h.ah];
  if (service) service(r, s);
}

}  // namespace pc
