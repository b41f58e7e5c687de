#include "frame_events.h"

#include "pc/frame_mark.h"
#include "pc/frontend_process.h"

namespace frontend {

namespace {

// The chain's end marks a frame too and is seen at once; the wait times out
// only to look for a root that died without a word (the main loop's own look,
// every 250 ms, sees that too).
constexpr int kParentCheckMs = 1000;

}  // namespace

FrameEvents::FrameEvents(pc::Machine* m) : m_(m) {
  const uint32_t type = SDL_RegisterEvents(1);
  if (type == static_cast<uint32_t>(-1)) return;
  type_ = type;
  thread_ = std::thread([this] { watch(); });
}

FrameEvents::~FrameEvents() {
  if (!thread_.joinable()) return;
  stop_.store(true);
  pc::mark_frame(m_);
  thread_.join();
}

void FrameEvents::watch() {
  uint32_t seen = m_->frame_seq.load(std::memory_order_acquire);
  while (!stop_.load()) {
    const uint32_t now = pc::wait_for_frame(*m_, seen, kParentCheckMs);
    if (now == seen && !pc::chain_ended(*m_)) continue;
    seen = now;
    SDL_Event e{};
    e.type = type_;
    SDL_PushEvent(&e);
  }
}

}  // namespace frontend
