#include "pc/opl.h"

#include "pc/capture.h"
#include "pc/context.h"
#include "pc/machine.h"

namespace pc {

namespace {
constexpr uint8_t kFlag[2] = {0x40, 0x20};
constexpr uint32_t kStepUs[2] = {80, 320};
constexpr uint8_t kStatusLowBits = 0x06;  // as the chip reads them
}  // namespace

uint64_t Opl::overflow_time(const Timer& t, uint64_t n) const {
  const uint64_t per_million = static_cast<uint64_t>(t.steps) * t.step_us * kPitHz;
  return t.start + (n * per_million + 999999) / 1000000;
}

void Opl::update(uint64_t now) {
  const uint8_t before = flags_;
  for (int i = 0; i < 2; ++i) {
    Timer& t = timers_[i];
    if (!t.running) continue;
    const uint64_t per_million = static_cast<uint64_t>(t.steps) * t.step_us * kPitHz;
    const uint64_t total = (now - t.start) * 1000000 / per_million;
    if (total > t.overflows && !t.masked) flags_ |= kFlag[i];
    t.overflows = total;
  }
  if (flags_ != before) ctx().timebase.reschedule();
}

uint64_t Opl::next_event() const {
  uint64_t next = kNever;
  for (int i = 0; i < 2; ++i) {
    const Timer& t = timers_[i];
    if (!t.running || t.masked || (flags_ & kFlag[i])) continue;
    const uint64_t when = overflow_time(t, t.overflows + 1);
    if (when < next) next = when;
  }
  return next;
}

uint8_t Opl::status(uint64_t now) {
  update(now);
  return static_cast<uint8_t>((flags_ ? 0x80 : 0x00) | flags_ | kStatusLowBits);
}

uint8_t Opl::in(uint16_t port) {
  if (port == kIndex) return status(ctx().timebase.now());
  return 0xFF;  // the registers cannot be read back
}

void Opl::control(uint8_t value, uint64_t now) {
  update(now);
  if (value & 0x80) {
    flags_ = 0;
    return;
  }
  for (int i = 0; i < 2; ++i) {
    Timer& t = timers_[i];
    t.masked = (value & (0x40 >> i)) != 0;
    const bool start = (value & (1 << i)) != 0;
    if (start && !t.running) {
      t.running = true;
      t.start = now;
      t.step_us = kStepUs[i];
      t.steps = 256u - regs_[0x02 + i];
      t.overflows = 0;
    } else if (!start) {
      t.running = false;
    }
  }
  ctx().timebase.reschedule();
}

void Opl::out(uint16_t port, uint8_t value) {
  if (port == kIndex) {
    index_ = value;
    return;
  }
  const uint64_t now = ctx().timebase.now();
  regs_[index_] = value;
  if (index_ == 0x04) control(value, now);
  FmWrite w{};
  w.time = now;
  w.reg = index_;
  w.value = value;
  m_->streams.fm.push(w);
  capture_line("fm.log", "%llu %02X %02X\n", static_cast<unsigned long long>(now), index_, value);
}

}  // namespace pc
