// The machine's frame marks as events of the window's queue, so that the front
// end sleeps until the player acts, the program finishes a picture or the chain
// ends.
#pragma once
#include <SDL2/SDL.h>

#include <atomic>
#include <thread>

#include "pc/machine.h"

namespace frontend {

class FrameEvents {
 public:
  explicit FrameEvents(pc::Machine* m);
  ~FrameEvents();
  FrameEvents(const FrameEvents&) = delete;
  FrameEvents& operator=(const FrameEvents&) = delete;

  // The type of the event that says a picture is ready or the chain ended; 0
  // when SDL has no event type left (the front end then looks by the clock).
  uint32_t type() const { return type_; }

 private:
  void watch();

  pc::Machine* m_;
  uint32_t type_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace frontend
