// The continue screen: a digit shrinking from 9 to 0 under the heading while
// the player may take a credit, else the game-over picture.
#pragma once
#include <cstdint>

#include "qvaclass/graphic_library.h"

inline constexpr int kDigits = 10;
inline constexpr int kCreditPictures = 7;  // for 0..6 credits

// The sprites of "continue.qva", in file order.
struct ContinueSprites {
  struct Sprite {
    uint8_t* data = nullptr;
    int16_t width = 0, height = 0;
  };
  Sprite digit[kDigits];
  Sprite headLeft, headMiddle, headRight;
  Sprite label;
  Sprite overLeft, overRight;
  Sprite credit[kCreditPictures];
};

extern GraphicLibrary GR;
extern ContinueSprites Sprites;

void OpenContinueSprite();
// 1 when a key other than Esc is down or was pressed; 0 while Esc is.
int16_t ContinueKey();
// Reads the DAC into the saved palette, then fades to black.
void FadeOutPalette();
// The game-over picture faded in, then a wait for a key, Esc or 1000 ticks.
void ShowGameOver();
// The status window's credit plate, now for one credit less (when there is
// a plate for it).
void ShowCreditTaken(int16_t credits);
// The countdown with that many credits: 1 when the player took one, 0 when Esc
// or the end of the countdown left it.
int16_t CountDown(int16_t credits);
