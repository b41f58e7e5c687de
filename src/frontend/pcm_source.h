// The Sound Blaster's sound: its PCM records, resampled from the rate of their
// time constant, through the SB Pro mixer's voice and master volumes.
#pragma once
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "sound_block.h"

namespace frontend {

// The gain of a mixer level 0..7: 4 dB a step below 7, and 0 silent.
float mixer_gain(int level);

class PcmSource {
 public:
  // mixer: the mixer's registers as they stand when the front end starts.
  PcmSource(pc::SoundRing<pc::PcmRecord, 64>* pcm, pc::SoundRing<pc::MixerWrite, 1024>* mixer,
            const pc::SoundState& state);
  void render(const Block& b, float* out);

 private:
  struct Segment {
    uint64_t start, end;      // PIT clocks of the first sample and past the last
    double clocks_per_sample;
    std::vector<uint8_t> samples;
  };
  void take_records(uint64_t end);
  void set_mixer(uint8_t reg, uint8_t value);
  float sample_at(uint64_t t);

  StreamReader<pc::PcmRecord, 64> records_;
  StreamReader<pc::MixerWrite, 1024> mixer_writes_;
  pc::SoundState mixer_;
  float gain_[2] = {0, 0};
  std::deque<Segment> segments_;
  std::deque<std::pair<uint64_t, bool>> speaker_changes_;
  bool speaker_ = false;
};

}  // namespace frontend
