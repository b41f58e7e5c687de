// Where the program has finished a picture, for the front end to show it then:
// at a wait (for a key, the clock or a retrace) after video or text memory, the
// mode or the palette changed. The front end sleeps on Machine::frame_seq.
#pragma once
#include <array>
#include <cstdint>

#include "pc/machine.h"

namespace pc {

class FrameMark {
 public:
  // At one of the program's waits: when the screen is not the one at the last
  // mark (always the first time), marks a frame and wakes the front end.
  // True when it marked.
  bool at_wait(Machine* m);

 private:
  bool same(const Machine& m) const;

  bool have_ = false;
  uint8_t mode_ = 0;
  uint32_t dac_seq_ = 0;
  std::array<uint8_t, 64000> vram_{};
  std::array<uint8_t, 4000> text_{};
};

// Bumps frame_seq and wakes whoever waits on it: at a finished picture, and
// when the chain must end (the time limit, a request to quit).
void mark_frame(Machine* m);

// In the front end: until frame_seq is no longer seen or timeout_ms have gone
// by; the frame count then.
uint32_t wait_for_frame(const Machine& m, uint32_t seen, int timeout_ms);

}  // namespace pc
