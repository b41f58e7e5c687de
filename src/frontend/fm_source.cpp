#include "fm_source.h"

namespace frontend {

namespace {

// Past this much silence with no write the chip stays silent: it is not run, so a
// game that plays no FM music costs nothing here.
constexpr uint32_t kIdleFrames = kSampleRate / 10;

}  // namespace

FmSource::FmSource(pc::SoundRing<pc::FmWrite, 32768>* ring)
    : writes_(ring), chip_(std::make_unique<opl3_chip>()) {
  OPL3_Reset(chip_.get(), kSampleRate);
}

void FmSource::render(const Block& b, float* out) {
  render_in_order(
      writes_, b, out, [this](float* o, uint32_t n) { generate(o, n); },
      [this](const pc::FmWrite& w) {
        OPL3_WriteReg(chip_.get(), w.reg, w.value);
        silent_ = 0;
      });
}

void FmSource::generate(float* out, uint32_t frames) {
  for (uint32_t i = 0; i < frames && silent_ < kIdleFrames; ++i) {
    int16_t s[2];
    OPL3_GenerateResampled(chip_.get(), s);
    out[2 * i] += s[0] / 32768.0f;
    out[2 * i + 1] += s[1] / 32768.0f;
    silent_ = (s[0] | s[1]) ? 0 : silent_ + 1;
  }
}

}  // namespace frontend
