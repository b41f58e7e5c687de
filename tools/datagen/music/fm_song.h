// A score as an FM song (ROL layout) in percussive mode at four ticks a beat:
// the three parts on voices 0..2, the drums on the bass drum, snare, cymbal and
// hi-hat voices, every voice as long as the song, with its timbre from the FM
// bank (music/fm_bank.h) and its volume set at tick 0.
#pragma once
#include <string>

#include "music/score.h"

namespace music {

std::string fm_song(const Score& score);

}  // namespace music
