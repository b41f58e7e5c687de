// What the composer is asked for: a key, a pace, a length, a chord for each bar
// (repeated every four bars), a mood that picks the rhythms, and the seed of
// the song's own motifs.
#pragma once
#include <array>
#include <cstdint>

#include "music/instruments.h"
#include "music/score.h"

namespace music {

enum class Mood : uint8_t {
  kCalm,   // long notes, light drums
  kDrive,  // eighth-note bass, a busier melody
  kBoss,   // a galloping bass and drums on every beat
};

struct Style {
  uint8_t tonic;  // note number of the key, around middle C
  bool minor;
  uint16_t bpm;
  uint8_t bars;                  // even
  std::array<int8_t, 4> chords;  // scale degrees from 0
  Mood mood;
  uint32_t seed;
  std::array<Instrument, kParts> instruments;
};

Score compose(const Style& style);

}  // namespace music
