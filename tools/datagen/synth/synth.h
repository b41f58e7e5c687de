// A small synthesiser for the effects and the disc's tracks: layers of tone or
// noise, each with its own start, length, pitch sweep, vibrato and bursts, mixed
// into samples of -1..1. Noise comes from a fixed seed, so the same layers give
// the same samples every time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

enum class Wave : uint8_t { kSine, kSquare, kSaw, kNoise };

struct Layer {
  Wave wave = Wave::kSine;
  double from = 440, to = 440;               // Hz, swept exponentially; noise: its hold rate
  double start = 0, length = 0.1;            // seconds
  double level = 1;                          // peak, 0..1
  double attack = 0.005;                     // seconds to the peak, then the decay to 0 at the end
  double decay_power = 1;                    // 1 linear, higher falls off sooner
  double vibrato_hz = 0, vibrato_depth = 0;  // depth as a fraction of the pitch
  int bursts = 1;                            // the length cut into this many sounding pieces
  double pan = 0;                            // -1 left .. 1 right (stereo renderings)
};

struct Stereo {
  std::vector<double> left, right;
};

// The layers mixed at the rate, as long as the last layer lasts, clipped to -1..1.
std::vector<double> render(const std::vector<Layer>& layers, double rate);
// The same with each layer placed by its pan, for frames samples.
Stereo render_stereo(const std::vector<Layer>& layers, double rate, size_t frames);

// Unsigned 8-bit samples with 80h as silence.
std::vector<uint8_t> to_unsigned8(const std::vector<double>& samples);

}  // namespace synth
