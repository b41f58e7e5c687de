// The effect files (".wvz"): every effect some program loads, and those the
// data-file check looks for, synthesised as 8-bit voices at about 11 kHz.
#include <string>
#include <vector>

#include "datasets.h"
#include "formats/voc.h"
#include "synth/synth.h"

namespace datagen {

namespace {

using synth::Layer;
using synth::Wave;

constexpr uint8_t kTimeConstant = 165;  // 256 - 1000000 / 11025
constexpr double kRate = 1000000.0 / (256 - kTimeConstant);

constexpr Wave kSine = Wave::kSine, kSquare = Wave::kSquare, kSaw = Wave::kSaw, kNoise = Wave::kNoise;

std::vector<Layer> explosion(double length, double from, double to) {
  return {{.wave = kNoise, .from = from, .to = to, .length = length, .level = 0.9, .decay_power = 2},
          {.wave = kSine, .from = 90, .to = 40, .length = length * 0.7, .level = 0.4, .decay_power = 2}};
}

std::vector<Layer> laser(double from, double to, double length) {
  return {{.wave = kSquare, .from = from, .to = to, .length = length, .level = 0.5},
          {.wave = kSaw, .from = from * 1.01, .to = to, .start = 0.01, .length = length * 0.8, .level = 0.3}};
}

std::vector<Layer> engine(double hz, double length) {
  return {{.wave = kSaw, .from = hz, .to = hz * 1.2, .length = length, .level = 0.45, .vibrato_hz = 6,
           .vibrato_depth = 0.03},
          {.wave = kNoise, .from = 900, .to = 600, .length = length, .level = 0.25}};
}

Layer held(Wave wave, double hz, double start, double length, double level) {
  return {.wave = wave, .from = hz, .to = hz, .start = start, .length = length, .level = level};
}

struct Effect {
  const char* file;
  std::vector<Layer> layers;
};

std::vector<Effect> effects() {
  std::vector<Layer> big = explosion(1.3, 2200, 120);
  big.push_back({.wave = kNoise, .from = 1500, .to = 200, .start = 0.25, .length = 0.9, .level = 0.7,
                 .decay_power = 2});
  return {
      {"playshot.wvz", {{.wave = kSquare, .from = 1400, .to = 600, .length = 0.09, .level = 0.6,
                         .decay_power = 2}}},
      {"playbeam.wvz", {{.wave = kSaw, .from = 500, .to = 1000, .length = 0.28, .level = 0.5,
                         .vibrato_hz = 30, .vibrato_depth = 0.05},
                        {.wave = kSine, .from = 1000, .to = 2000, .length = 0.28, .level = 0.3}}},
      {"explose.wvz", explosion(0.45, 3000, 400)},
      {"exploseb.wvz", big},
      {"fball.wvz", {{.wave = kSquare, .from = 180, .to = 2200, .length = 0.6, .level = 0.45,
                      .vibrato_hz = 12, .vibrato_depth = 0.08},
                     {.wave = kSine, .from = 360, .to = 4400, .length = 0.6, .level = 0.35,
                      .vibrato_hz = 9, .vibrato_depth = 0.1}}},
      {"mgun.wvz", {{.wave = kNoise, .from = 4000, .to = 2500, .length = 0.36, .level = 0.8, .bursts = 6},
                    {.wave = kSquare, .from = 220, .to = 180, .length = 0.36, .level = 0.4, .bursts = 6}}},
      {"b4laser.wvz", laser(2200, 300, 0.45)},
      {"b2fire.wvz",
       {{.wave = kNoise, .from = 2500, .to = 800, .length = 0.2, .level = 0.6, .decay_power = 2},
        {.wave = kSquare, .from = 700, .to = 350, .length = 0.15, .level = 0.35}}},
      {"widebeam.wvz", {{.wave = kSaw, .from = 160, .to = 240, .length = 0.65, .level = 0.4},
                        {.wave = kSaw, .from = 163, .to = 245, .length = 0.65, .level = 0.4},
                        held(kNoise, 3000, 0, 0.65, 0.15)}},
      {"bigbeame.wvz", {{.wave = kSaw, .from = 90, .to = 70, .length = 1.0, .level = 0.5, .vibrato_hz = 5,
                         .vibrato_depth = 0.05},
                        {.wave = kNoise, .from = 1200, .to = 500, .length = 1.0, .level = 0.35},
                        {.wave = kSine, .from = 1800, .to = 600, .length = 1.0, .level = 0.2}}},
      {"tracebm.wvz",
       {{.wave = kSquare, .from = 600, .to = 2400, .length = 0.5, .level = 0.45, .bursts = 5}}},
      {"thunder.wvz", {{.wave = kNoise, .from = 6000, .to = 1500, .length = 0.3, .level = 0.9, .bursts = 5},
                       {.wave = kNoise, .from = 700, .to = 90, .start = 0.25, .length = 0.6, .level = 0.6,
                        .decay_power = 2}}},
      {"normal.wvz", {held(kSquare, 880, 0, 0.06, 0.5)}},
      {"start.wvz", {held(kSquare, 523, 0, 0.1, 0.45), held(kSquare, 659, 0.1, 0.1, 0.45),
                     held(kSquare, 784, 0.2, 0.1, 0.45), held(kSquare, 1047, 0.3, 0.25, 0.45)}},
      {"flight1.wvz", engine(70, 1.0)},
      {"flight2.wvz", engine(95, 1.0)},
      {"flight3.wvz", engine(55, 1.2)},
      {"laser1.wvz", laser(1800, 400, 0.3)},
      {"laser2.wvz", laser(2600, 700, 0.25)},
      {"laser3.wvz", laser(1200, 200, 0.4)},
      {"exp1.wvz", explosion(0.6, 2600, 300)},
      {"exp2.wvz", explosion(0.9, 2000, 200)},
      {"exp3.wvz", explosion(1.2, 1600, 120)},
      {"missile.wvz", {{.wave = kNoise, .from = 400, .to = 3500, .length = 0.8, .level = 0.6},
                       {.wave = kSine, .from = 300, .to = 900, .length = 0.8, .level = 0.25}}},
      {"exp.wvz", explosion(0.5, 2800, 350)},
      {"pls.wvz", {{.wave = kSine, .from = 660, .to = 990, .length = 0.2, .level = 0.6}}},
      {"shield.wvz", {{.wave = kSine, .from = 500, .to = 520, .length = 0.5, .level = 0.5, .vibrato_hz = 15,
                       .vibrato_depth = 0.04},
                      {.wave = kSine, .from = 750, .to = 780, .length = 0.5, .level = 0.3, .vibrato_hz = 11,
                       .vibrato_depth = 0.04}}},
  };
}

}  // namespace

bool effect_files(const Folder& out) {
  bool ok = true;
  for (const Effect& e : effects()) {
    const std::vector<uint8_t> samples = synth::to_unsigned8(synth::render(e.layers, kRate));
    ok = out.write(e.file, formats::voc_file(kTimeConstant, samples)) && ok;
  }
  return ok;
}

}  // namespace datagen
