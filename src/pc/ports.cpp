#include "pc/ports.h"

#include "pc/context.h"

namespace pc {

void Ports::map(uint16_t first, uint16_t last, PortDevice* device) {
  for (uint32_t p = first; p <= last; ++p) devices_[p & 0x3FF] = device;
}

uint8_t Ports::in(uint16_t port) {
  PortDevice* d = devices_[port & 0x3FF];
  return d ? d->in(port) : 0xFF;  // nothing answers: the bus floats high
}

void Ports::out(uint16_t port, uint8_t value) {
  if (PortDevice* d = devices_[port & 0x3FF]) d->out(port, value);
}

uint8_t inportb(uint16_t port) {
  Context& c = ctx();
  c.timebase.port_access();
  const uint8_t v = c.ports.in(port);
  c.cpu.window();
  return v;
}

void outportb(uint16_t port, uint8_t value) {
  Context& c = ctx();
  c.timebase.port_access();
  c.ports.out(port, value);
  c.cpu.window();
}

uint16_t inport(uint16_t port) {
  const uint8_t lo = inportb(port);
  return static_cast<uint16_t>(lo | (inportb(static_cast<uint16_t>(port + 1)) << 8));
}

void outport(uint16_t port, uint16_t value) {
  outportb(port, static_cast<uint8_t>(value));
  outportb(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
}

}  // namespace pc
