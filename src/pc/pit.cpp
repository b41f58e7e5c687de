#include "pc/pit.h"

#include "pc/context.h"

namespace pc {

void Pit::reset(uint64_t now) {
  divisor_ = 65536;
  period_start_ = now;
  next_tick_ = now + divisor_;
  access_ = 3;
  want_high_ = false;
  latched_ = false;
  read_high_ = false;
}

void Pit::resync(uint64_t now) {
  if (next_tick_ < now) {
    const uint64_t behind = (now - next_tick_) / divisor_ + 1;
    next_tick_ += behind * divisor_;
    period_start_ = next_tick_ - divisor_;
  }
  ctx().timebase.reschedule();
}

void Pit::fire(uint64_t now) {
  (void)now;
  ctx().pic.raise(0);
  period_start_ = next_tick_;
  next_tick_ += divisor_;
}

uint16_t Pit::count_now() const {
  const uint64_t t = ctx().timebase.now();
  const uint64_t into = t > period_start_ ? (t - period_start_) % divisor_ : 0;
  return static_cast<uint16_t>(divisor_ - into);
}

uint8_t Pit::in(uint16_t port) {
  if ((port & 3) != 0) return 0xFF;  // only channel 0 is modelled
  const uint16_t v = latched_ ? latch_ : count_now();
  if (access_ == 1) {
    latched_ = false;
    return static_cast<uint8_t>(v);
  }
  if (access_ == 2) {
    latched_ = false;
    return static_cast<uint8_t>(v >> 8);
  }
  if (!read_high_) {
    read_high_ = true;
    return static_cast<uint8_t>(v);
  }
  read_high_ = false;
  latched_ = false;
  return static_cast<uint8_t>(v >> 8);
}

void Pit::out(uint16_t port, uint8_t value) {
  if ((port & 3) == 3) {
    if ((value >> 6) != 0) return;  // channels 1 and 2 are not modelled
    const uint8_t access = (value >> 4) & 3;
    if (access == 0) {  // counter latch
      latch_ = count_now();
      latched_ = true;
      read_high_ = false;
      return;
    }
    access_ = access;
    want_high_ = false;
    read_high_ = false;
    return;
  }
  if ((port & 3) != 0) return;
  uint16_t count;
  if (access_ == 1) {
    count = value;
  } else if (access_ == 2) {
    count = static_cast<uint16_t>(value << 8);
  } else if (!want_high_) {
    low_ = value;
    want_high_ = true;
    return;
  } else {
    want_high_ = false;
    count = static_cast<uint16_t>(low_ | (value << 8));
  }
  // A new count starts a new period at once.
  divisor_ = count == 0 ? 65536 : count;
  period_start_ = ctx().timebase.now();
  next_tick_ = period_start_ + divisor_;
  ctx().timebase.reschedule();
}

}  // namespace pc
