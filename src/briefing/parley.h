// parley: the briefing between two characters over "briefdem.qva", their eyes
// blinking at random and their mouths moving while they talk, a screen
// sliding down into the scene and back out; played to its end it starts the
// animation that ends the opening.
#pragma once
#include <cstdint>

#include "briefing/layout.h"
#include "screens/graphic_library.h"

namespace parley {

extern screens::GraphicLibrary GR;
extern uint8_t* picture;  // 64000 bytes
extern uint8_t* saved;    // the picture under a sliding screen
extern uint8_t* Man[briefing::kManSprites];
extern int16_t ManWidth[briefing::kManSprites];
extern int16_t ManHeight[briefing::kManSprites];
extern uint8_t* Screen;
extern int16_t ScreenWidth, ScreenHeight;

inline constexpr int kTalksLeft = 17, kTalksRight = 5;
extern const int16_t TalkFramesLeft[kTalksLeft];
extern const int16_t TalkFramesRight[kTalksRight];

// 0: not blinking, 1..5 the blink's step; the eye sprite drawn; the mouth's
// step 0..3.
struct Face {
  int16_t blink;
  int16_t eye;
  int16_t mouth;
};
extern Face Left, Right;

void LoadBriefSprites();
// Answers 1 when a key ended it; played to its end it has run "start3.ovp".
int16_t PlayBriefing();
void SlideScreenIn();
void SlideScreenOut();
void BlinkLeft();
void BlinkRight();
void MouthLeft(int16_t talking, int16_t set);
void MouthRight(int16_t talking);
// Each answers 1 when a key cut the talk short.
int16_t TalkLeft(int16_t frame);
int16_t TalkRight();

}  // namespace parley
