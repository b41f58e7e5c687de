#include "pc/dma.h"

#include "pc/memory.h"

namespace pc {

namespace {
constexpr uint16_t kPagePorts[Dma::kChannels] = {0x87, 0x83, 0x81, 0x82};
constexpr uint8_t kModeDecrement = 0x20;
}  // namespace

void Dma::reset() {
  for (Channel& c : ch_) c = Channel{};
  high_byte_ = false;
  terminal_seen_ = 0;
}

void Dma::attach(int channel, DmaClient* client) { clients_[channel] = client; }

bool Dma::ready(int channel) const { return !ch_[channel].masked && !ch_[channel].terminal; }

uint32_t Dma::remaining(int channel) const {
  const Channel& c = ch_[channel];
  return c.terminal ? 0 : static_cast<uint32_t>(c.count) + 1;
}

uint8_t Dma::read_byte(const Channel& c, uint16_t address) {
  const uint32_t linear = (static_cast<uint32_t>(c.page) << 16) | address;
  return linear < kMemorySize ? memory_base()[linear] : 0xFF;  // nothing there: the bus floats
}

void Dma::peek(int channel, uint8_t* out, uint32_t n) const {
  const Channel& c = ch_[channel];
  const uint16_t step = (c.mode & kModeDecrement) ? 0xFFFF : 1;
  uint16_t a = c.address;
  for (uint32_t i = 0; i < n; ++i, a = static_cast<uint16_t>(a + step)) out[i] = read_byte(c, a);
}

uint32_t Dma::transfer(int channel, uint8_t* out, uint32_t n) {
  Channel& c = ch_[channel];
  const uint16_t step = (c.mode & kModeDecrement) ? 0xFFFF : 1;
  uint32_t done = 0;
  while (done < n && !c.terminal) {
    out[done++] = read_byte(c, c.address);
    c.address = static_cast<uint16_t>(c.address + step);
    if (c.count == 0) {
      c.count = 0xFFFF;
      c.terminal = true;
      terminal_seen_ |= static_cast<uint8_t>(1u << channel);
    } else {
      --c.count;
    }
  }
  return done;
}

int Dma::channel_of_page_port(uint16_t port) {
  for (int i = 0; i < kChannels; ++i)
    if (kPagePorts[i] == port) return i;
  return -1;
}

void Dma::sync(int channel) {
  if (clients_[channel]) clients_[channel]->dma_sync();
}

void Dma::changed(int channel) {
  if (clients_[channel]) clients_[channel]->dma_changed();
}

uint8_t Dma::flip(uint16_t value) {
  const uint8_t byte = static_cast<uint8_t>(high_byte_ ? value >> 8 : value);
  high_byte_ = !high_byte_;
  return byte;
}

uint8_t Dma::in(uint16_t port) {
  if (port < 0x08) {
    const int n = port >> 1;
    sync(n);
    return flip((port & 1) ? ch_[n].count : ch_[n].address);
  }
  if (port == 0x08) {
    for (int n = 0; n < kChannels; ++n) sync(n);
    const uint8_t status = terminal_seen_;
    terminal_seen_ = 0;
    return status;
  }
  const int n = channel_of_page_port(port);
  return n >= 0 ? ch_[n].page : 0xFF;
}

void Dma::out(uint16_t port, uint8_t value) {
  if (port < 0x08) {
    const int n = port >> 1;
    sync(n);
    uint16_t& reg = (port & 1) ? ch_[n].count : ch_[n].address;
    reg = high_byte_ ? static_cast<uint16_t>((reg & 0x00FF) | (value << 8))
                     : static_cast<uint16_t>((reg & 0xFF00) | value);
    high_byte_ = !high_byte_;
    if (port & 1) ch_[n].terminal = false;
    changed(n);
    return;
  }
  switch (port) {
    case 0x0A:
    case 0x0B: {
      const int n = value & 3;
      sync(n);
      if (port == 0x0A) {
        ch_[n].masked = (value & 4) != 0;
      } else {
        ch_[n].mode = value;
      }
      changed(n);
      return;
    }
    case 0x0C:
      high_byte_ = false;
      return;
    case 0x0D:  // master clear
    case 0x0E:  // clear all masks
    case 0x0F:  // write all masks
      for (int n = 0; n < kChannels; ++n) sync(n);
      if (port == 0x0D) high_byte_ = false;
      for (int n = 0; n < kChannels; ++n)
        ch_[n].masked = port == 0x0D || (port == 0x0F && ((value >> n) & 1));
      for (int n = 0; n < kChannels; ++n) changed(n);
      return;
    default:
      break;
  }
  const int n = channel_of_page_port(port);
  if (n < 0) return;
  sync(n);
  ch_[n].page = value;
  changed(n);
}

}  // namespace pc
