// A score as a Standard MIDI File of format 1 at 96 ticks a quarter: a tempo
// track, one track for each part and the drums on channel 10. Every track ends
// with its end-of-track event at the song's last tick, so that the player starts
// the follow-up song exactly one song-length after the start.
#pragma once
#include <string>

#include "music/score.h"

namespace music {

enum class Module : uint8_t {
  kGeneralMidi,  // ".mdz": the parts on channels 1..3
  kMt32,         // ".cvz": the parts on channels 2..4, the module's own program numbers
};

inline constexpr uint16_t kDivision = 96;

std::string midi_song(const Score& score, Module module);

}  // namespace music
