// The opening programs (start, startb, start1 .. start5, start5b): their
// players, each one show of the one player, and the frame every main runs in.
#pragma once
#include <cstdint>

#include "screens/graphic_library.h"

namespace opening {

extern screens::GraphicLibrary GR;
extern uint8_t* picture;  // 64000 bytes, from the static initialiser
inline constexpr int kCaptions = 2;
extern uint8_t* Caption[kCaptions];
extern int16_t CaptionWidth[kCaptions];
extern int16_t CaptionHeight[kCaptions];
// Display times of frames 2..16 of the slide show.
inline constexpr int kSlides = 15;
extern const uint32_t SlideDurations[kSlides];

// The two captions of "sentence.qva".
void LoadCaptions();

// Each answers 1 when a key cut it short, else 0.
int16_t PlayStart1();
int16_t PlayStart2();
int16_t PlayStart3();
int16_t PlayStart4();  // the captions loaded
int16_t PlaySlides();
int16_t PlaySlides2();

// start's three parts, each after the last played to its end, the screen
// cleared between: 1 when one was cut short.
int16_t PlayOpening();

// Writes 0 to the 64000 bytes of video memory, and clears the picture that
// the next animation's first frame is decoded over.
void ClearScreen();
// DOS EXEC of the program, with wait; one that cannot be started is skipped.
void Start(const char* program);

// What a main does before its players.
enum Begin : uint8_t { kMode13h = 1, kBlack = 2 };
// The frame of every opening program: the mode and the black palette as
// asked, the picture cleared, the timer and keyboard hooked; then body, and
// the hooks undone. Answers body's exit code.
int Run(uint8_t begin, int (*body)());

}  // namespace opening
