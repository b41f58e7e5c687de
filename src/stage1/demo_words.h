// The launcher's words as the demo stages (1 and 3) read them: the demo mode
// and the music kind.
#pragma once
#include <cstdint>

// 0 play, 1 record, 2 replay; -1 for any other word.
int DemoModeOf(const char* word);
// 0 none, 1 effects only, 2 FM, 4 and 5 the two MIDI kinds, 6 CD.
int16_t DemoMusicOf(const char* music);
