/*
 * Builds sprite bytes in memory and puts a listener in front of the VGA's DAC ports. DacSpy takes
 * the ports over when built and maps them back to the VGA when destroyed, so a test keeps it alive
 * just as long as it wants the log.
 */
#include "fixtures.h"

#include "pc/context.h"

namespace screenstest {

Bytes solid_rows(int rows, int width, uint8_t first, int skip) {
  Bytes data;
  for (int k = 0; k < rows; ++k) {
    data.push_back(static_cast<uint8_t>(skip));
    data.push_back(static_cast<uint8_t>(width));
    data.insert(data.end(), static_cast<size_t>(width), static_cast<uint8_t>(first + k));
    data.push_back(0xFF);
  }
  return data;
}

std::string record(uint8_t height, uint8_t width, const Bytes& rows) {
  // The length counts the rows alone, without these four bytes.
  std::string r = {static_cast<char>(rows.size() >> 8), static_cast<char>(rows.size()),
                   static_cast<char>(height), static_cast<char>(width)};
  r.append(rows.begin(), rows.end());
  return r;
}

DacSpy::DacSpy() { pc::ctx().ports.map(0x3C7, 0x3C9, this); }
DacSpy::~DacSpy() { pc::ctx().ports.map(0x3C7, 0x3C9, &pc::ctx().vga); }

uint8_t DacSpy::in(uint16_t port) {
  const uint8_t v = pc::ctx().vga.in(port);
  log.push_back({false, port, v});
  return v;
}

void DacSpy::out(uint16_t port, uint8_t value) {
  log.push_back({true, port, value});
  pc::ctx().vga.out(port, value);
}

}  // namespace screenstest
