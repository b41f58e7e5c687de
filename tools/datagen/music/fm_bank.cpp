#include "music/fm_bank.h"

#include <array>
#include <vector>

#include "formats/bnk.h"

namespace music {

namespace {

// One operator's 13 parameters in the kit's order.
struct Operator {
  uint8_t key_scale_level = 0, multiple = 1, feedback = 0, attack = 15, sustain_level = 2,
          sustaining = 1, decay = 2, release = 6, output_level = 0, tremolo = 0, vibrato = 0,
          key_scale_rate = 0, connection = 1;
};

std::array<uint8_t, 28> timbre(const Operator& modulator, const Operator& carrier, uint8_t wave = 0) {
  std::array<uint8_t, 28> p{};
  size_t i = 0;
  for (const Operator& o : {modulator, carrier})
    for (uint8_t v : {o.key_scale_level, o.multiple, o.feedback, o.attack, o.sustain_level, o.sustaining,
                      o.decay, o.release, o.output_level, o.tremolo, o.vibrato, o.key_scale_rate, o.connection})
      p[i++] = v;
  p[26] = wave;
  p[27] = 0;
  return p;
}

// A drum on one operator: the carrier repeats the modulator for the bass drum.
std::array<uint8_t, 28> drum(const Operator& o) { return timbre(o, o); }

constexpr const char* kDrumTimbres[] = {"BDRUM", "SNARE", "HIHAT", "CYMBAL"};

std::vector<formats::BankInstrument> instruments() {
  const Operator sustained_carrier{};
  return {
      {names_of(Instrument::kPiano).timbre,
       timbre({.key_scale_level = 1, .feedback = 3, .sustain_level = 5, .sustaining = 0, .decay = 3,
               .release = 5, .output_level = 24, .key_scale_rate = 1},
              {.sustain_level = 6, .sustaining = 0, .decay = 2, .release = 5, .key_scale_rate = 1})},
      {names_of(Instrument::kOrgan).timbre,
       timbre({.multiple = 2, .feedback = 2, .sustain_level = 1, .decay = 1, .output_level = 6, .connection = 0},
              {.sustain_level = 1, .decay = 1})},
      {names_of(Instrument::kStrings).timbre,
       timbre({.feedback = 4, .attack = 7, .decay = 2, .release = 5, .output_level = 28, .vibrato = 1},
              {.attack = 6, .sustain_level = 1, .decay = 1, .release = 5, .vibrato = 1})},
      {names_of(Instrument::kBrass).timbre,
       timbre({.feedback = 6, .attack = 11, .decay = 3, .output_level = 18}, {.attack = 12, .sustain_level = 1})},
      {names_of(Instrument::kSquareLead).timbre,
       timbre({.multiple = 2, .feedback = 7, .sustain_level = 1, .release = 7, .output_level = 14},
              {.sustain_level = 1, .decay = 1, .release = 7})},
      {names_of(Instrument::kSawLead).timbre,
       timbre({.feedback = 7, .sustain_level = 1, .release = 7, .output_level = 10}, sustained_carrier)},
      {names_of(Instrument::kFingerBass).timbre,
       timbre({.multiple = 0, .feedback = 4, .sustain_level = 4, .sustaining = 0, .decay = 4, .release = 7,
               .output_level = 22},
              {.sustain_level = 5, .sustaining = 0, .decay = 3, .release = 7})},
      {names_of(Instrument::kSynthBass).timbre,
       timbre({.feedback = 6, .sustain_level = 3, .decay = 5, .release = 8, .output_level = 16},
              {.release = 8})},
      {kDrumTimbres[0], timbre({.multiple = 0, .feedback = 6, .sustain_level = 6, .sustaining = 0, .decay = 6,
                                .release = 8, .output_level = 12},
                               {.multiple = 0, .sustain_level = 8, .sustaining = 0, .decay = 5})},
      {kDrumTimbres[1], drum({.sustain_level = 7, .sustaining = 0, .decay = 7, .release = 7})},
      {kDrumTimbres[2], drum({.sustain_level = 10, .sustaining = 0, .decay = 9, .release = 9, .output_level = 2})},
      {kDrumTimbres[3], drum({.sustain_level = 5, .sustaining = 0, .decay = 3, .release = 4, .output_level = 4})},
  };
}

}  // namespace

const char* drum_timbre(Drum d) { return kDrumTimbres[static_cast<int>(d)]; }

std::string fm_bank() { return formats::bnk_file(instruments()); }

}  // namespace music
