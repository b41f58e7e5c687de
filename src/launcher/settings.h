// What the launcher reads from files: the effects and music words from the
// configuration file, and the score from the state file. The CD edition reads
// both under c:\vorlask\.
#pragma once
#include <cstdint>

// The effects word of configuration byte 0: "NONE", "SOUNDBLASTER" or "".
const char* SoundSet();
// The music word of configuration byte 4: "NONE", "ADLIB", "MIDI", "MIDI2" or "".
const char* MusicSet();
// The score of the state file; 0 when there is no state file or it is too short
// to hold one.
int32_t ReadScore();
