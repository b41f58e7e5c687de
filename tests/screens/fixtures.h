// What the full-screen tests share: small sprites of solid rows, and a spy on
// the DAC ports that lets the writes through.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/ports.h"

namespace screenstest {

using Bytes = std::vector<uint8_t>;

// Row data of rows rows, each one run of width pixels from column skip, row k
// in colour first + k.
Bytes solid_rows(int rows, int width, uint8_t first, int skip = 0);
// A record: length (high byte first), height and width bytes, then the rows.
std::string record(uint8_t height, uint8_t width, const Bytes& rows);

// Records every access to ports 3C7h..3C9h, in order, and passes it on to the VGA.
class DacSpy : public pc::PortDevice {
 public:
  struct Access {
    bool write;
    uint16_t port;
    uint8_t value;
    bool operator==(const Access&) const = default;
  };
  DacSpy();
  ~DacSpy() override;
  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;
  std::vector<Access> log;
};

}  // namespace screenstest
