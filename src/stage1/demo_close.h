// The demo stages' (1 and 3) shutdown after the frame loop, compiled with each
// stage's program.
#pragma once
#include <cstdint>

// Closes the demo file of the mode, stops the music, the voices and the timer,
// frees the play buffer (its EMS handle when `ems`), restores the keyboard and
// stops the disc on the CD music.
void CloseDemoStage(int16_t mode, bool ems);
