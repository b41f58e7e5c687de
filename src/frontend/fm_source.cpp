#include "fm_source.h"

namespace frontend {

FmSource::FmSource(pc::SoundRing<pc::FmWrite, 32768>* ring)
    : writes_(ring), chip_(std::make_unique<opl3_chip>()) {
  OPL3_Reset(chip_.get(), kSampleRate);
}

void FmSource::render(const Block& b, float* out) {
  render_in_order(
      writes_, b, out, [this](float* o, uint32_t n) { generate(o, n); },
      [this](const pc::FmWrite& w) { OPL3_WriteReg(chip_.get(), w.reg, w.value); });
}

void FmSource::generate(float* out, uint32_t frames) {
  for (uint32_t i = 0; i < frames; ++i) {
    int16_t s[2];
    OPL3_GenerateResampled(chip_.get(), s);
    out[2 * i] += s[0] / 32768.0f;
    out[2 * i + 1] += s[1] / 32768.0f;
  }
}

}  // namespace frontend
