// The I/O port space (ISA decodes ten address bits) and its devices.
#pragma once
#include <array>
#include <cstdint>

namespace pc {

class PortDevice {
 public:
  virtual ~PortDevice() = default;
  virtual uint8_t in(uint16_t port) = 0;
  virtual void out(uint16_t port, uint8_t value) = 0;
};

class Ports {
 public:
  void map(uint16_t first, uint16_t last, PortDevice* device);
  uint8_t in(uint16_t port);
  void out(uint16_t port, uint8_t value);

 private:
  std::array<PortDevice*, 0x400> devices_{};
};

// The game's port calls: each is an interrupt window and costs time in virtual time.
uint8_t inportb(uint16_t port);
void outportb(uint16_t port, uint8_t value);
// Word forms: low byte at port, high byte at port + 1.
uint16_t inport(uint16_t port);
void outport(uint16_t port, uint16_t value);

}  // namespace pc
