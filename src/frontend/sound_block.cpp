#include "sound_block.h"

namespace frontend {

Block SoundClock::next(uint64_t now, uint32_t frames) {
  const uint64_t want = now > latency_ ? now - latency_ : 0;
  Block b;
  b.frames = frames;
  b.start = anchor_ + played_ * pc::kPitHz / kSampleRate;
  // Farther off than the latency itself: the device stalled or the machine's time
  // jumped (virtual time); start again from the clock.
  const uint64_t off = b.start > want ? b.start - want : want - b.start;
  if (!started_ || off > latency_) {
    anchor_ = want;
    played_ = 0;
    b.start = want;
    started_ = true;
  }
  played_ += frames;
  return b;
}

}  // namespace frontend
