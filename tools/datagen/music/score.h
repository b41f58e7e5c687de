// A song as the composer writes it, before it is put into a file format: three
// pitched parts and a drum part on a grid of sixteenth notes. Pitches are MIDI
// note numbers (60 middle C), the numbering the FM songs use as well.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "music/instruments.h"

namespace music {

inline constexpr int kStepsPerBeat = 4;
inline constexpr int kStepsPerBar = 16;

struct Note {
  uint16_t start, length;  // steps
  uint8_t pitch, velocity;
};

enum class Drum : uint8_t { kKick, kSnare, kHat, kCrash };

struct Hit {
  uint16_t step;
  Drum drum;
  uint8_t velocity;
};

// The parts, each one note at a time.
enum Part : uint8_t { kLead, kCounter, kBass, kParts };

struct Score {
  uint16_t bpm = 120;
  uint16_t steps = 0;  // the song's length
  std::array<Instrument, kParts> instruments{};
  std::array<std::vector<Note>, kParts> parts;
  std::vector<Hit> drums;  // in step order
};

}  // namespace music
