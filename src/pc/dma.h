// The first DMA controller (channels 0..3, ports 00h..0Fh, page registers 87h,
// 83h, 81h, 82h). A transfer moves bytes from memory to the device on the
// channel as the device takes them, so the address and the count move on live;
// the address wraps within its 64 KB page, as the page register does not count.
// After the last byte the count reads FFFFh (terminal count) and the channel
// stops until it is programmed again. Auto-initialise is not modelled.
#pragma once
#include <cstdint>

#include "pc/ports.h"

namespace pc {

// The device that takes the bytes of a channel.
class DmaClient {
 public:
  virtual ~DmaClient() = default;
  // Brings the device's transfer up to the present: called before the program
  // reads or changes the channel.
  virtual void dma_sync() = 0;
  // The program changed the channel's mask, mode, address or count.
  virtual void dma_changed() = 0;
};

class Dma : public PortDevice {
 public:
  static constexpr int kChannels = 4;

  void reset();
  void attach(int channel, DmaClient* client);

  // Unmasked, and not at terminal count.
  bool ready(int channel) const;
  // Bytes until terminal count.
  uint32_t remaining(int channel) const;
  // The next n bytes the channel would transfer (n at most remaining), left in place.
  void peek(int channel, uint8_t* out, uint32_t n) const;
  // Transfers up to n bytes into out (fewer at terminal count); returns how many.
  uint32_t transfer(int channel, uint8_t* out, uint32_t n);

  uint16_t address(int channel) const { return ch_[channel].address; }
  uint16_t count(int channel) const { return ch_[channel].count; }
  uint8_t page(int channel) const { return ch_[channel].page; }
  bool masked(int channel) const { return ch_[channel].masked; }

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

 private:
  struct Channel {
    uint16_t address = 0;
    uint16_t count = 0;
    uint8_t page = 0;
    uint8_t mode = 0;
    bool masked = true;
    bool terminal = false;
  };
  static int channel_of_page_port(uint16_t port);
  uint8_t flip(uint16_t value);
  void sync(int channel);
  void changed(int channel);
  static uint8_t read_byte(const Channel& c, uint16_t address);

  Channel ch_[kChannels];
  bool high_byte_ = false;  // the byte flip-flop
  uint8_t terminal_seen_ = 0;  // status bits 0..3, cleared when read
  DmaClient* clients_[kChannels] = {};
};

}  // namespace pc
