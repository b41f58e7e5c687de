// The stage frame loop.
#pragma once
#include <cstdint>

int16_t PeluMain(int16_t music);

// How the frames of a stage pass end: StageClear, GameOver and Break in turn.
enum class PassEnd { kNone, kCleared, kLost, kQuit };
PassEnd EndOfFrames();
void SelectStage(int16_t n);
// A frame up to the enemies' drawing (returns the clock at its start), and from
// the copy to the screen to the wait for the frame's time.
int32_t FrameStart();
void FrameEnd(int32_t start, int16_t (&flags)[3], bool test_keys);
// Stage passes until the loop's result (1 cleared, 2 lost, 0 quit); the state
// file is written after a cleared or lost pass.
int16_t RunStagePasses(PassEnd (*pass)(int16_t), int16_t music);
int16_t StageClear();
int16_t GameOver();
int16_t VerticalRetrace();
void ChangePalette(uint8_t index, uint8_t r, uint8_t g, uint8_t b);
void SpecialKey();
// F1 pauses until it is pressed again (read through the key readers).
void Pause();
// The test builds' keys: M switches the test flag, F7 keeps the ship whole.
void TestKeys();
int16_t Break();
