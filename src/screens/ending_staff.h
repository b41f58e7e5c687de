// The ending: staff cards scrolling up over drifting stars and a blinking
// emblem, the last card held and faded out.
#pragma once
#include <cstdint>

#include "screens/graphic_library.h"

inline constexpr int kCards = 15;  // 0..11 and 14 name cards, 12 and 13 the emblem
inline constexpr int kStarSprites = 12;
inline constexpr int kEndingStars = 40;

struct EndingSprite {
  uint8_t* data = nullptr;
  int16_t width = 0, height = 0;
};

struct EndingStar {
  const uint8_t* sprite;
  int16_t x, y, width, height, speed;
};

extern screens::GraphicLibrary GR;
extern uint8_t* Background;  // stays black
extern uint8_t* Work;        // each step is composed here
extern EndingSprite Card[kCards];
extern EndingSprite StarSprite[kStarSprites];
extern EndingStar Star[kEndingStars];
extern int16_t EmblemFrame;

void OpenStaff();
// One step with the card at y: the stars move, the emblem blinks, the card is
// drawn, the picture shown; then 2 ticks from the copy.
void MoveStars(int16_t card, int16_t y);
// Scroll in, hold 300 ticks, scroll out.
void ShowName(int16_t card);
// Scroll in, hold 800 ticks, fade out in place.
void ShowLastName(int16_t card);
// 101 steps up from black to the saved palette, a tick each.
void FadeUp();
