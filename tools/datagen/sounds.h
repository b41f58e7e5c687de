// Songs and effects for the stage data sets, in the formats the sound library
// reads.
#pragma once
#include <cstdint>
#include <vector>

#include "folder.h"

namespace datagen {

// A looping tune of the notes (MIDI note numbers), one a beat.
Bytes midi_song(const std::vector<uint8_t>& notes, uint8_t program);
// The same tune as an FM song with one instrument, and the bank holding it.
Bytes fm_song(const std::vector<uint8_t>& notes);
Bytes fm_bank();
// An effect: a falling tone (pitch > 0) or noise (pitch 0), len samples at 11 kHz.
Bytes effect(int pitch, int len);

}  // namespace datagen
