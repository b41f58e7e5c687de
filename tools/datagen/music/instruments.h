// The instruments the songs are written for, with the program number each kind
// of MIDI module knows them by and the name of their timbre in the FM bank.
#pragma once
#include <cstdint>

namespace music {

enum class Instrument : uint8_t {
  kPiano,
  kOrgan,
  kStrings,
  kBrass,
  kSquareLead,
  kSawLead,
  kFingerBass,
  kSynthBass,
};

struct InstrumentNames {
  const char* timbre;    // in the FM bank
  uint8_t general_midi;  // program numbers from 0
  uint8_t mt32;
};

inline constexpr InstrumentNames kInstrumentNames[] = {
    {"PIANO1", 0, 0},   {"ORGAN1", 16, 8},  {"STRINGS1", 48, 48}, {"BRASS1", 61, 88},
    {"SQRLEAD", 80, 6}, {"SAWLEAD", 81, 5}, {"FBASS", 33, 66},    {"SYNBASS", 38, 70},
};

inline const InstrumentNames& names_of(Instrument i) { return kInstrumentNames[static_cast<int>(i)]; }

}  // namespace music
