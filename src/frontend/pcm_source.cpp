#include "pcm_source.h"

#include <algorithm>
#include <cmath>

#include "pc/sb.h"

namespace frontend {

namespace {

constexpr uint8_t kVoiceVolume = 0x04;
constexpr uint8_t kMasterVolume = 0x22;

}  // namespace

float mixer_gain(int level) {
  return level <= 0 ? 0.0f : std::pow(10.0f, -4.0f * static_cast<float>(7 - level) / 20.0f);
}

PcmSource::PcmSource(pc::SoundRing<pc::PcmRecord, 64>* pcm,
                     pc::SoundRing<pc::MixerWrite, 1024>* mixer, const pc::SoundState& state)
    : records_(pcm), mixer_writes_(mixer), mixer_(state) {
  if (!mixer_.mixer_ready) pc::reset_mixer(mixer_);
  set_mixer(kVoiceVolume, mixer_.mixer[kVoiceVolume]);
}

void PcmSource::set_mixer(uint8_t reg, uint8_t value) {
  if (reg == 0x00) {
    pc::reset_mixer(mixer_);
  } else {
    mixer_.mixer[reg] = value;
  }
  const uint8_t voice = mixer_.mixer[kVoiceVolume], master = mixer_.mixer[kMasterVolume];
  // Left in bits 7..5, right in bits 3..1.
  gain_[0] = mixer_gain((voice >> 5) & 7) * mixer_gain((master >> 5) & 7);
  gain_[1] = mixer_gain((voice >> 1) & 7) * mixer_gain((master >> 1) & 7);
}

void PcmSource::take_records(uint64_t end) {
  while (const pc::PcmRecord* r = records_.next(end)) {
    if (r->kind == pc::kPcmSamples && r->count > 0) {
      Segment s;
      s.clocks_per_sample = static_cast<double>(pc::kPitHz) * (256 - r->time_constant) / 1e6;
      s.start = r->time;
      s.end = r->time + static_cast<uint64_t>(std::ceil(s.clocks_per_sample * r->count));
      s.samples.assign(r->samples, r->samples + r->count);
      segments_.push_back(std::move(s));
    } else if (r->kind == pc::kPcmHalt) {
      for (Segment& s : segments_) s.end = std::min(s.end, std::max(s.start, r->time));
    } else if (r->kind == pc::kPcmSpeaker) {
      speaker_changes_.emplace_back(r->time, r->value != 0);
    }
    records_.take();
  }
}

float PcmSource::sample_at(uint64_t t) {
  while (!segments_.empty() && segments_.front().end <= t) segments_.pop_front();
  if (segments_.empty() || segments_.front().start > t) return 0.0f;
  const Segment& s = segments_.front();
  const double pos = static_cast<double>(t - s.start) / s.clocks_per_sample;
  const size_t i = std::min(static_cast<size_t>(pos), s.samples.size() - 1);
  const size_t j = std::min(i + 1, s.samples.size() - 1);
  const double frac = pos - static_cast<double>(i);
  const double v = s.samples[i] + (s.samples[j] - s.samples[i]) * std::min(frac, 1.0);
  return static_cast<float>((v - 128.0) / 128.0);
}

void PcmSource::render(const Block& b, float* out) {
  take_records(b.end());
  for (uint32_t f = 0; f < b.frames; ++f) {
    const uint64_t t = b.time_of(f);
    while (const pc::MixerWrite* w = mixer_writes_.next(t + 1)) {
      set_mixer(w->reg, w->value);
      mixer_writes_.take();
    }
    while (!speaker_changes_.empty() && speaker_changes_.front().first <= t) {
      speaker_ = speaker_changes_.front().second;
      speaker_changes_.pop_front();
    }
    const float v = sample_at(t);
    if (!speaker_) continue;
    out[2 * f] += v * gain_[0];
    out[2 * f + 1] += v * gain_[1];
  }
}

}  // namespace frontend
