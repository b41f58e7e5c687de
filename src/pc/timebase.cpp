#include "pc/timebase.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include "pc/context.h"
#include "pc/machine.h"

namespace pc {

namespace {

void futex_wait(std::atomic<uint32_t>* word, uint32_t seen, int64_t ns) {
  timespec ts{};
  ts.tv_sec = ns / 1000000000;
  ts.tv_nsec = ns % 1000000000;
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAIT, seen, &ts, nullptr, 0);
}

}  // namespace

int64_t monotonic_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

uint64_t real_clock(int64_t epoch_ns) {
  const int64_t ns = monotonic_ns() - epoch_ns;
  return static_cast<uint64_t>(static_cast<__int128>(ns) * kPitHz / 1000000000);
}

void Timebase::init(Machine* m) {
  m_ = m;
  virtual_ = m->settings.virtual_time != 0;
  vnow_ = &m->virtual_now;
  epoch_ns_ = m->real_epoch_ns;
  limit_ = m->settings.limit_clocks;
  marks_frames_ = !virtual_ && !m->settings.headless;
  // One behind, so that the first service looks: the chain may have been told
  // to end before this program started.
  seen_wake_ = m->wake_seq.load() - 1;
  next_due_ = 0;
}

void Timebase::add(Timed* device) {
  devices_.push_back(device);
  reschedule();
}

uint64_t Timebase::now() const {
  if (virtual_) return *vnow_;
  return real_clock(epoch_ns_);
}

Timed* Timebase::earliest(uint64_t* when) const {
  Timed* best = nullptr;
  uint64_t t = kNever;
  for (Timed* d : devices_) {
    const uint64_t e = d->next_event();
    if (e < t) {
      t = e;
      best = d;
    }
  }
  *when = t;
  return best;
}

void Timebase::meet_limit() {
  m_->limit_hit.store(1);
  m_->wake_seq.fetch_add(1);
  mark_frame(m_);  // the front end sleeps on frames: it sees the end at once
  ctx().end_chain(kLimitExitCode);
}

void Timebase::check_chain() {
  const uint32_t wake = m_->wake_seq.load(std::memory_order_acquire);
  if (wake == seen_wake_) return;
  seen_wake_ = wake;
  next_due_ = 0;  // a key may have arrived
  if (m_->limit_hit.load()) ctx().end_chain(kLimitExitCode);
  if (m_->quit_requested.load()) ctx().end_chain(0);
}

void Timebase::service() {
  check_chain();
  for (;;) {
    const uint64_t t_now = now();
    if (limit_ && t_now >= limit_) meet_limit();
    if (t_now < next_due_) break;
    uint64_t when = kNever;
    Timed* d = earliest(&when);
    if (!d || when > t_now) {
      next_due_ = when;
      break;
    }
    d->fire(t_now);
    next_due_ = 0;
    // Each event gets its own interrupt window, so that ticks due together in
    // real time are delivered one by one where the handler allows it.
    ctx().cpu.window();
  }
  ctx().cpu.window();
}

void Timebase::port_access() {
  if (virtual_) *vnow_ += kPortCost;
  service();
}

void Timebase::idle() {
  if (marks_frames_) frame_mark_.at_wait(m_);
  uint64_t when = kNever;
  earliest(&when);
  if (limit_ && when > limit_) when = limit_;
  if (virtual_) {
    if (when == kNever) {
      *vnow_ += ms_to_clocks(1);  // nothing scheduled: let time creep on
    } else if (when > *vnow_) {
      *vnow_ = when;
    }
  } else {
    const uint64_t t_now = now();
    if (when > t_now) {
      const uint32_t seen = m_->wake_seq.load(std::memory_order_acquire);
      if (seen == seen_wake_) {
        const uint64_t wait = when == kNever ? kPitHz : std::min<uint64_t>(when - t_now, kPitHz);
        futex_wait(&m_->wake_seq, seen, static_cast<int64_t>(wait * 1000000000 / kPitHz) + 1);
      }
    }
  }
  service();
}

}  // namespace pc
