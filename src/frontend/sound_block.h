// The speakers' time: blocks of frames at 48 kHz, each placed on the machine's
// time base, and the streams' records read in time order against them.
#pragma once
#include <cstdint>

#include "pc/clock.h"
#include "pc/machine.h"

namespace frontend {

inline constexpr uint32_t kSampleRate = 48000;

// Frames (stereo pairs) from start on; start is in PIT clocks.
struct Block {
  uint64_t start = 0;
  uint32_t frames = 0;

  uint64_t time_of(uint32_t frame) const { return start + frame * pc::kPitHz / kSampleRate; }
  uint64_t end() const { return time_of(frames); }
  // The frame at which something at time t happens: 0 for the past, frames for
  // the time after the block.
  uint32_t frame_at(uint64_t t) const {
    if (t <= start) return 0;
    const uint64_t f = ((t - start) * kSampleRate + pc::kPitHz - 1) / pc::kPitHz;
    return f < frames ? static_cast<uint32_t>(f) : frames;
  }
};

// Reads a stream in time order, a record at a time, leaving in the stream what is
// not due yet.
template <typename Record, uint32_t N>
class StreamReader {
 public:
  explicit StreamReader(pc::SoundRing<Record, N>* ring) : ring_(ring) {}
  // The next record if it is due before end, else nullptr.
  const Record* next(uint64_t end) {
    if (!have_) have_ = ring_->pop(&next_);
    return have_ && next_.time < end ? &next_ : nullptr;
  }
  // The record next() gave is dealt with.
  void take() { have_ = false; }

 private:
  pc::SoundRing<Record, N>* ring_;
  Record next_{};
  bool have_ = false;
};

// A block of a source that each record of its stream changes at the record's
// time: generate(out, frames) adds sound, apply(record) takes a record in.
template <typename Reader, typename Generate, typename Apply>
void render_in_order(Reader& reader, const Block& b, float* out, Generate generate, Apply apply) {
  uint32_t done = 0;
  while (const auto* r = reader.next(b.end())) {
    const uint32_t at = b.frame_at(r->time);
    generate(out + 2 * done, at - done);
    done = at;
    apply(*r);
    reader.take();
  }
  generate(out + 2 * done, b.frames - done);
}

// Where each block starts: latency behind the machine's clock, one block after
// another without gaps, caught up again when the two drift apart.
class SoundClock {
 public:
  void set_latency(uint64_t clocks) { latency_ = clocks; }
  Block next(uint64_t now, uint32_t frames);

 private:
  uint64_t latency_ = 0;
  uint64_t anchor_ = 0;  // time of frame 0
  uint64_t played_ = 0;  // frames since the anchor
  bool started_ = false;
};

}  // namespace frontend
