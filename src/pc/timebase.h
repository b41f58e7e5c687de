// The time base: one clock per machine in PIT input clocks, in real or virtual
// time, and the scheduling of device events on it.
//
// Real time follows CLOCK_MONOTONIC and a wait sleeps until the next device event
// (or a key from the front end). Virtual time moves only when the program waits,
// jumping to the next device event, and by a fixed cost per port access, so the
// same inputs give the same run byte for byte.
#pragma once
#include <cstdint>
#include <vector>

#include "pc/clock.h"
#include "pc/frame_mark.h"

namespace pc {

struct Machine;

// A device with events on the time base.
class Timed {
 public:
  virtual ~Timed() = default;
  // Time of the device's next event, or kNever.
  virtual uint64_t next_event() const = 0;
  // Called once the time base has reached next_event(); the device advances its
  // own schedule past now.
  virtual void fire(uint64_t now) = 0;
};

// CLOCK_MONOTONIC in nanoseconds.
int64_t monotonic_ns();
// Real time in PIT clocks since epoch_ns (a monotonic_ns() value).
uint64_t real_clock(int64_t epoch_ns);

// Exit code of every program of a chain that meets the virtual time limit.
inline constexpr int kLimitExitCode = 124;

class Timebase {
 public:
  // Clocks a port access costs in virtual time (an ISA access takes about 1 us).
  static constexpr uint64_t kPortCost = 1;

  void init(Machine* m);
  void add(Timed* device);

  bool is_virtual() const { return virtual_; }
  uint64_t now() const;

  // A device changed its schedule.
  void reschedule() { next_due_ = 0; }

  // The cost and interrupt window of one port access.
  void port_access();
  // The wait call of every spin loop: lets time reach the next device event.
  void idle();
  // Fires the events that are due, then opens an interrupt window.
  void service();

 private:
  Timed* earliest(uint64_t* when) const;
  void check_chain();
  [[noreturn]] void meet_limit();

  Machine* m_ = nullptr;
  bool virtual_ = true;
  uint64_t* vnow_ = nullptr;
  int64_t epoch_ns_ = 0;
  uint64_t limit_ = 0;
  uint64_t next_due_ = 0;
  uint32_t seen_wake_ = 0;
  std::vector<Timed*> devices_;
  // In real time with a window, each wait may end a picture the front end shows.
  bool marks_frames_ = false;
  FrameMark frame_mark_;
};

}  // namespace pc
