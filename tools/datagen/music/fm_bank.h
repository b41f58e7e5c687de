// The FM instrument bank that every song's timbres come from: one timbre for
// each instrument and one for each drum (each bank file of the game holds the
// same set).
#pragma once
#include <string>

#include "music/score.h"

namespace music {

const char* drum_timbre(Drum drum);
std::string fm_bank();

}  // namespace music
