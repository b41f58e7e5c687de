// Stage 5's world for the targets that run its per-frame stage routine: the
// globals as a program starts with them, every sprite table entry a small
// well-formed sprite, and the map layers read by the stage's own readers.
#pragma once
#include <cstdint>

namespace fuzz {

void fresh_stage();
// The three layers from the files the stage names, read as the program reads them.
void load_layers(const char* star, const char* back, const char* enemy);
// frames of the stage routine, with the frame loop's per-frame resets.
void run_stage(int frames);

}  // namespace fuzz
