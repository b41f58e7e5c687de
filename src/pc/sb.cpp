#include "pc/sb.h"

#include <algorithm>
#include <vector>

#include "pc/capture.h"
#include "pc/context.h"
#include "pc/machine.h"
#include "pc/wav.h"

namespace pc {

namespace {

constexpr uint8_t kDspReady = 0xAA;

uint16_t rate_of(uint8_t tc) {
  const uint32_t us = 256u - tc;
  return static_cast<uint16_t>((1000000 + us / 2) / us);
}

std::vector<uint8_t>& scratch() {
  static std::vector<uint8_t> bytes(0x10000);
  return bytes;
}

void put_u32(FILE* f, long at, uint32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  fseek(f, at, SEEK_SET);
  fwrite(b, 1, 4, f);
}

}  // namespace

void reset_mixer(SoundState& s) {
  std::fill(std::begin(s.mixer), std::end(s.mixer), 0);
  s.mixer[0x04] = s.mixer[0x22] = s.mixer[0x26] = 0x99;
  s.mixer[0x28] = s.mixer[0x2E] = 0x11;
  s.mixer_ready = 1;
}

void SoundBlaster::init(Machine* m, Dma* dma) {
  m_ = m;
  dma_ = dma;
  base_ = m->settings.sb_base;
  irq_ = m->settings.sb_irq;
  dma->attach(kDmaChannel, this);
  if (!m->sound.mixer_ready) reset_mixer(m->sound);
}

uint8_t SoundBlaster::in(uint16_t port) {
  switch (port - base_) {
    case 0x04:
      return mixer_index_;
    case 0x05:
      return m_->sound.mixer[mixer_index_];
    case 0x0A:
      data_ready_ = false;
      return data_;
    case 0x0C:
      return 0x7F;  // bit 7 clear: ready for a command or data byte
    case 0x0E:
      irq_line_ = false;  // reading here acknowledges the interrupt
      return data_ready_ ? 0xFF : 0x7F;
    default:
      return 0xFF;
  }
}

void SoundBlaster::out(uint16_t port, uint8_t value) {
  switch (port - base_) {
    case 0x04:
      mixer_index_ = value;
      break;
    case 0x05:
      write_mixer(mixer_index_, value);
      break;
    case 0x06:
      if (value & 1) {
        in_reset_ = true;
        reset_dsp();
      } else if (in_reset_) {
        in_reset_ = false;
        data_ = kDspReady;
        data_ready_ = true;
      }
      break;
    case 0x0C:
      command(value);
      break;
    default:
      break;
  }
}

void SoundBlaster::reset_dsp() {
  dma_sync();
  block_left_ = 0;
  halted_ = false;
  args_needed_ = 0;
  irq_line_ = false;
  data_ready_ = false;
  restart_flow();
  set_speaker(false);
}

void SoundBlaster::command(uint8_t byte) {
  if (args_needed_ > 0) {
    args_[args_have_++] = byte;
    if (--args_needed_ == 0) run(cmd_);
    return;
  }
  cmd_ = byte;
  args_have_ = 0;
  args_needed_ = byte == 0x40 ? 1 : byte == 0x14 ? 2 : 0;
  if (args_needed_ == 0) run(byte);
}

void SoundBlaster::run(uint8_t cmd) {
  switch (cmd) {
    case 0x40:
      dma_sync();
      tc_ = args_[0];
      restart_flow();
      break;
    case 0x14:
      dma_sync();
      block_left_ = static_cast<uint32_t>(args_[0] | (args_[1] << 8)) + 1;
      halted_ = false;
      restart_flow();
      break;
    case 0xD0:
      dma_sync();
      halted_ = true;
      restart_flow();
      break;
    case 0xD1:
      set_speaker(true);
      break;
    case 0xD3:
      set_speaker(false);
      break;
    default:
      break;
  }
}

void SoundBlaster::set_speaker(bool on) {
  if (speaker_ == on) return;
  speaker_ = on;
  PcmRecord r{};
  r.time = ctx().timebase.now();
  r.kind = kPcmSpeaker;
  r.value = on ? 1 : 0;
  m_->streams.pcm.push(r);
}

uint64_t SoundBlaster::clocks_for(uint32_t bytes) const {
  const uint64_t per_million = kPitHz * (256u - tc_);
  return (static_cast<uint64_t>(bytes) * per_million + 999999) / 1000000;
}

void SoundBlaster::start_flow(uint64_t now) {
  flowing_ = true;
  flow_start_ = now;
  flowed_ = 0;
  emitted_ = std::min(block_left_, dma_->remaining(kDmaChannel));
  std::vector<uint8_t>& bytes = scratch();
  dma_->peek(kDmaChannel, bytes.data(), emitted_);
  for (uint32_t off = 0; off < emitted_; off += kPcmChunk) {
    PcmRecord r{};
    r.time = now + clocks_for(off);
    r.kind = kPcmSamples;
    r.count = static_cast<uint16_t>(std::min(kPcmChunk, emitted_ - off));
    r.time_constant = tc_;
    r.rate_hz = rate_of(tc_);
    std::copy_n(bytes.data() + off, r.count, r.samples);
    m_->streams.pcm.push(r);
  }
  ctx().timebase.reschedule();
}

void SoundBlaster::stop_flow(uint64_t now) {
  if (flowed_ < emitted_) {
    PcmRecord r{};
    r.time = now;
    r.kind = kPcmHalt;
    m_->streams.pcm.push(r);
  }
  flowing_ = false;
  ctx().timebase.reschedule();
}

// Starts the flow over from where the channel stands (the rate, the block or the
// channel changed), or stops it when the card or the channel cannot go on.
void SoundBlaster::restart_flow() {
  const uint64_t now = ctx().timebase.now();
  if (flowing_) stop_flow(now);
  if (block_left_ > 0 && !halted_ && dma_->ready(kDmaChannel)) start_flow(now);
}

void SoundBlaster::sync(uint64_t now) {
  if (!flowing_) return;
  const uint64_t per_million = kPitHz * (256u - tc_);
  const uint64_t due = std::min<uint64_t>(emitted_, (now - flow_start_) * 1000000 / per_million);
  if (due <= flowed_) return;
  std::vector<uint8_t>& bytes = scratch();
  const uint32_t got = dma_->transfer(kDmaChannel, bytes.data(), static_cast<uint32_t>(due - flowed_));
  capture_played(bytes.data(), got);
  flowed_ += got;
  block_left_ -= got;
  if (block_left_ == 0) {
    flowing_ = false;
    raise_irq();
    ctx().timebase.reschedule();
  } else if (flowed_ >= emitted_) {
    flowing_ = false;  // terminal count: the DSP waits for more
    ctx().timebase.reschedule();
  }
}

uint64_t SoundBlaster::next_event() const {
  return flowing_ ? flow_start_ + clocks_for(emitted_) : kNever;
}

void SoundBlaster::fire(uint64_t now) { sync(now); }

void SoundBlaster::dma_sync() { sync(ctx().timebase.now()); }

void SoundBlaster::dma_changed() { restart_flow(); }

void SoundBlaster::raise_irq() {
  if (irq_line_) return;  // still raised: no new edge for the controller
  irq_line_ = true;
  ctx().pic.raise(irq_);
}

void SoundBlaster::write_mixer(uint8_t reg, uint8_t value) {
  if (reg == 0x00) {
    reset_mixer(m_->sound);
  } else {
    m_->sound.mixer[reg] = value;
  }
  MixerWrite w{};
  w.time = ctx().timebase.now();
  w.reg = reg;
  w.value = value;
  m_->streams.mixer.push(w);
  capture_line("mixer.log", "%llu %02X %02X\n", static_cast<unsigned long long>(w.time), reg,
               value);
}

void SoundBlaster::capture_played(const uint8_t* bytes, uint32_t n) {
  if (!wav_tried_) {
    wav_tried_ = true;
    wav_ = capture_create("effects", ".wav");
    wav_rate_ = rate_of(tc_);
    if (wav_) {
      const auto header = wav_header(wav_rate_, 1, 8, 0);
      fwrite(header.data(), 1, header.size(), wav_);
    }
  }
  if (!wav_ || n == 0) return;
  fseek(wav_, 0, SEEK_END);
  fwrite(bytes, 1, n, wav_);
  wav_bytes_ += n;
  // Keep the header right after every write, so the file is whole at any moment.
  put_u32(wav_, 4, 36 + wav_bytes_);
  put_u32(wav_, 40, wav_bytes_);
}

}  // namespace pc
