// The Sound Blaster Pro at its configured base port and IRQ: the DSP (reset at
// base+6 answering AAh at base+0Ah, commands and data at base+0Ch, read-buffer
// status and interrupt acknowledge at base+0Eh) and the mixer (index at base+4,
// value at base+5; its registers live in the machine, so they outlast a program).
//
// DSP commands: 40h (time constant), 14h (8-bit single-cycle DMA output of
// length + 1 bytes), D0h (halt DMA), D1h and D3h (speaker on, off). A block's
// bytes flow through DMA channel 1 one every 1000000 / (256 - time constant)
// microseconds on the time base, while the channel is unmasked; when the last
// byte of a block has been played the card raises its IRQ, which stays raised
// until the program reads base+0Eh. What is played goes to the machine's PCM
// stream (and to --capture as WAV).
#pragma once
#include <cstdint>
#include <cstdio>

#include "pc/dma.h"
#include "pc/ports.h"
#include "pc/timebase.h"

namespace pc {

struct Machine;
struct SoundState;

// The mixer as it powers up (and as register 00h resets it): voice, master and
// FM at 4 of 7, CD and line off.
void reset_mixer(SoundState& s);

class SoundBlaster : public PortDevice, public Timed, public DmaClient {
 public:
  static constexpr int kDmaChannel = 1;

  void init(Machine* m, Dma* dma);
  uint16_t base() const { return base_; }
  int irq() const { return irq_; }
  bool speaker() const { return speaker_; }
  uint8_t time_constant() const { return tc_; }
  // Bytes of the current DMA block still to be played.
  uint32_t block_left() const { return block_left_; }

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

  uint64_t next_event() const override;
  void fire(uint64_t now) override;

  void dma_sync() override;
  void dma_changed() override;

 private:
  void reset_dsp();
  void command(uint8_t byte);
  void run(uint8_t cmd);
  void set_speaker(bool on);
  void sync(uint64_t now);
  void start_flow(uint64_t now);
  void stop_flow(uint64_t now);
  void restart_flow();
  uint64_t clocks_for(uint32_t bytes) const;
  void raise_irq();
  void write_mixer(uint8_t reg, uint8_t value);
  void capture_played(const uint8_t* bytes, uint32_t n);

  Machine* m_ = nullptr;
  Dma* dma_ = nullptr;
  uint16_t base_ = 0x220;
  int irq_ = 5;

  // DSP
  bool in_reset_ = false;
  bool data_ready_ = false;
  uint8_t data_ = 0xFF;
  uint8_t cmd_ = 0;          // command collecting its argument bytes
  uint8_t args_needed_ = 0;  // argument bytes still to come
  uint8_t args_[2] = {};
  uint8_t args_have_ = 0;
  uint8_t tc_ = 0;
  bool speaker_ = false;
  bool halted_ = false;
  bool irq_line_ = false;
  uint32_t block_left_ = 0;

  // The bytes flowing from DMA since flow_start_: flowed_ of emitted_ (the bytes
  // handed to the stream at the start, which the channel can deliver).
  bool flowing_ = false;
  uint64_t flow_start_ = 0;
  uint32_t flowed_ = 0;
  uint32_t emitted_ = 0;

  uint8_t mixer_index_ = 0;

  FILE* wav_ = nullptr;
  bool wav_tried_ = false;
  uint32_t wav_bytes_ = 0;
  uint32_t wav_rate_ = 0;
};

}  // namespace pc
