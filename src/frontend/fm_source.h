// The FM chip's sound: its register writes, each at its time, into the Nuked OPL3
// core that the AdPlug library exports.
#pragma once
#include <memory>

#include "sound_block.h"

extern "C" {
#include <adplug/nukedopl.h>
}

namespace frontend {

class FmSource {
 public:
  explicit FmSource(pc::SoundRing<pc::FmWrite, 32768>* ring);
  // Adds the block's sound to out (frames stereo pairs).
  void render(const Block& b, float* out);

 private:
  void generate(float* out, uint32_t frames);
  StreamReader<pc::FmWrite, 32768> writes_;
  std::unique_ptr<opl3_chip> chip_;
  uint32_t silent_ = 0;  // frames of silence since the last write
};

}  // namespace frontend
