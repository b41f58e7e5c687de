#include "synth/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A linear congruential generator: the same noise on every run and machine.
class Noise {
 public:
  double next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<double>((state_ >> 16) & 0x7FFF) / 16383.5 - 1.0;
  }

 private:
  uint32_t state_ = 0x5EED;
};

// Up to the peak over the attack, then down to 0 at the end of the piece.
double envelope(const Layer& l, double t, double length) {
  if (t < l.attack) return t / l.attack;
  const double rest = std::max(length - l.attack, 1e-9);
  const double left = std::max(0.0, 1.0 - (t - l.attack) / rest);
  return l.decay_power == 1 ? left : std::pow(left, l.decay_power);
}

// Adds one layer's samples into the output, and into a second one (when given)
// at its own gain.
void add_layer(const Layer& l, double rate, std::vector<double>* out, double gain,
               std::vector<double>* out2 = nullptr, double gain2 = 0) {
  Noise noise;
  double phase = 0, held = 0;
  int64_t cycle = -1;
  const size_t first = static_cast<size_t>(l.start * rate);
  const size_t count = static_cast<size_t>(l.length * rate);
  const double burst = l.length / l.bursts;
  const double sounding = l.bursts > 1 ? 0.6 * burst : l.length;
  for (size_t i = 0; i < count && first + i < out->size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double within = std::fmod(t, burst);
    if (within > sounding) continue;
    const double sweep =
        l.from == l.to ? l.from : l.from * std::pow(l.to / l.from, t / l.length);
    const double hz = sweep * (1 + l.vibrato_depth * std::sin(2 * M_PI * l.vibrato_hz * t));
    phase += hz / rate;
    double v = 0;
    switch (l.wave) {
      case Wave::kSine:
        v = std::sin(2 * M_PI * phase);
        break;
      case Wave::kSquare:
        v = std::fmod(phase, 1.0) < 0.5 ? 1 : -1;
        break;
      case Wave::kSaw:
        v = 2 * std::fmod(phase, 1.0) - 1;
        break;
      case Wave::kNoise:
        if (static_cast<int64_t>(phase) != cycle) {  // a new value every cycle
          cycle = static_cast<int64_t>(phase);
          held = noise.next();
        }
        v = held;
        break;
    }
    const double sample = l.level * envelope(l, within, sounding) * v;
    (*out)[first + i] += gain * sample;
    if (out2) (*out2)[first + i] += gain2 * sample;
  }
}

size_t frames_of(const std::vector<Layer>& layers, double rate) {
  double end = 0;
  for (const Layer& l : layers) end = std::max(end, l.start + l.length);
  return static_cast<size_t>(end * rate);
}

void clip(std::vector<double>* samples) {
  for (double& s : *samples) s = std::clamp(s, -1.0, 1.0);
}

}  // namespace

std::vector<double> render(const std::vector<Layer>& layers, double rate) {
  std::vector<double> out(frames_of(layers, rate));
  for (const Layer& l : layers) add_layer(l, rate, &out, 1);
  clip(&out);
  return out;
}

Stereo render_stereo(const std::vector<Layer>& layers, double rate, size_t frames) {
  Stereo out{std::vector<double>(frames), std::vector<double>(frames)};
  for (const Layer& l : layers)
    add_layer(l, rate, &out.left, std::min(1.0, 1 - l.pan), &out.right, std::min(1.0, 1 + l.pan));
  clip(&out.left);
  clip(&out.right);
  return out;
}

std::vector<uint8_t> to_unsigned8(const std::vector<double>& samples) {
  std::vector<uint8_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<uint8_t>(std::lround(128 + 127 * samples[i]));
  return out;
}

}  // namespace synth
