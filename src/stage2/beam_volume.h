// The panning of the arms' launch sound in stage 2's game build.
#pragma once
#include <cstdint>

struct Volumes {
  int16_t left, right;
};

// By the ship's column: the side it is on louder, in steps of 100 pixels from
// the centre.
Volumes BeamVolumes(int16_t x);
