/*
 * Plays the briefing as one Show whose hooks slide a screen in and out, animate two faces and hold
 * the animation for talks. Sprites are drawn into picture, and show copies it to video memory for
 * slides and talks. The faces' state carries over from frame to frame, between plain frames and
 * talks alike. LoadBriefSprites must run first, since the hooks use its sprites and sizes.
 */
#include "briefing/parley.h"

#include <cstring>

#include "briefing/player.h"
#include "pc/context.h"
#include "pc/exec.h"
#include "pc/farheap.h"
#include "pc/memory.h"
#include "pc/runtime.h"
#include "screens/keys.h"
#include "screens/pace.h"
#include "sound/timer.h"

namespace parley {

using namespace briefing;

screens::GraphicLibrary GR;
uint8_t* picture = static_cast<uint8_t*>(pc::farmalloc(screens::kPictureBytes));
uint8_t* saved = static_cast<uint8_t*>(pc::farmalloc(screens::kPictureBytes));
uint8_t* Man[kManSprites];
int16_t ManWidth[kManSprites];
int16_t ManHeight[kManSprites];
uint8_t* Screen;
int16_t ScreenWidth, ScreenHeight;

// Both lists must ascend: only the next entry is compared with the frame, so one out of order
// would block those after it.
const int16_t TalkFramesLeft[kTalksLeft] = {19, 20, 21, 22, 33, 34, 35, 36, 44, 45, 46, 47, 48, 49, 50, 53, 54};
const int16_t TalkFramesRight[kTalksRight] = {7, 8, 9, 10, 11};

Face Left{0, kLeftEyes, 0};
Face Right{0, kRightEyes, 0};

namespace {

constexpr uint32_t kFramePace = 20;
constexpr int kTalkSteps = 40;
constexpr uint32_t kTalkStep = 10, kTalkLastStep = 40;
constexpr int16_t kBlinkSteps[5] = {0, 1, 2, 1, 0};  // from the open eye, and back

int left_talk = 0, right_talk = 0;  // the lists' positions

void draw(int16_t sprite, int16_t x, int16_t y) {
  GR.PutSprite(x, y, static_cast<int16_t>(ManWidth[sprite] - 1), static_cast<int16_t>(ManHeight[sprite] - 1),
               Man[sprite], picture);
}

void draw_screen(int16_t y) {
  GR.PutSprite(kScreenX, y, static_cast<int16_t>(ScreenWidth - 1), static_cast<int16_t>(ScreenHeight - 1), Screen,
               picture);
}

void show() { std::memcpy(pc::MK_FP(0xA000, 0), picture, screens::kPictureBytes); }

// One step of the screen's slide: true when a key ends the slide.
bool slide_step(int16_t y) {
  // Starting from the saved picture each time keeps the sprite from leaving a trail of its earlier
  // positions.
  std::memcpy(picture, saved, screens::kPictureBytes);
  draw_screen(y);
  show();
  screens::WaitTick();
  return screens::HitAnyKey() != 0;
}

// A blink starts with chance 1 in `in` (the generator's arithmetic, without
// a 16-bit overflow); a blink runs the eye through its five steps.
void blink(Face& face, int32_t in, int16_t first_eye) {
  // With in at 40, draws 0 to 819 give 0 and start a blink (819 * 40 = 32760). No number is drawn
  // while a blink is running.
  if (face.blink == 0 && pc::rand() * in / 32768 == 0) face.blink = 1;
  if (face.blink != 0) {
    face.eye = static_cast<int16_t>(first_eye + kBlinkSteps[face.blink - 1]);
    // 0 means no blink; 1 to 5 is the step to show next. The right eye runs through sprites 7, 8,
    // 9, 8, 7 and so ends open.
    face.blink = static_cast<int16_t>(face.blink == 5 ? 0 : face.blink + 1);
  }
}

void advance_mouth(Face& face, int16_t talking) {
  // Callers halve this count, so each mouth sprite lasts two steps: from 0, talking gives 1, 2, 3,
  // 0 and sprite offsets 0, 1, 1, 0.
  face.mouth = static_cast<int16_t>(talking ? (face.mouth + 1) % 4 : 0);
}

// A talk: 40 steps of 10 ticks, the last held 30 ticks more; 1 when a key is
// held in a step.
int16_t talk(void (*step)(int16_t), int16_t frame) {
  uint32_t begun = 0;
  for (int k = 0; k < kTalkSteps; ++k) {
    begun = sound::getclock();
    step(frame);
    show();
    // The key is tested before the clock, so each step looks at least once even if drawing used up
    // its 10 ticks.
    for (;;) {
      if (screens::HitAnyKey()) return 1;
      if (sound::getclock() - begun >= kTalkStep) break;
      pc::ctx().timebase.idle();
    }
  }
  // Counted from the last step's start, not from now.
  screens::WaitFrom(begun, kTalkLastStep);
  return 0;
}

}  // namespace

void LoadBriefSprites() {
  GR.OpenCompQVA("mendemo.qva");
  for (int i = 0; i < kManSprites; ++i) Man[i] = GR.LoadCompQVA(nullptr, ManWidth[i], ManHeight[i]);
  GR.CloseCompQVA();
  Screen = GR.LoadQVA("screen.qva", nullptr, ScreenWidth, ScreenHeight);
}

void BlinkLeft() {
  blink(Left, 40, kLeftEyes);
  draw(Left.eye, kLeftEyeX, kLeftEyeY);
}

void BlinkRight() {
  blink(Right, 30, kRightEyes);
  draw(Right.eye, kRightEyeX, kRightEyeY);
}

void MouthLeft(int16_t talking, int16_t set) {
  advance_mouth(Left, talking);
  // Set 1 gives sprites 5 and 6, set 0 gives 3 and 4.
  draw(static_cast<int16_t>(kLeftMouths + 2 * set + Left.mouth / 2), kLeftMouthX, kLeftMouthY);
}

void MouthRight(int16_t talking) {
  advance_mouth(Right, talking);
  draw(static_cast<int16_t>(kRightMouth + Right.mouth / 2), kRightMouthX, kRightMouthY);
}

int16_t TalkLeft(int16_t frame) {
  return talk(
      [](int16_t f) {
        // The frame stays the same for the whole talk, so talks at 33 to 36 and 44 to 49 blink and
        // the others move only the mouth.
        if (f > 24 && f < 50) BlinkLeft();
        MouthLeft(1, 1);
      },
      frame);
}

int16_t TalkRight() {
  return talk(
      [](int16_t) {
        BlinkRight();
        MouthRight(1);
      },
      0);
}

void SlideScreenIn() {
  // Saved before the first step draws, so this is the background without the screen.
  std::memcpy(saved, picture, screens::kPictureBytes);
  // A height of 100 runs from -50 to 50 in steps of 4; 54 itself is not reached. The picture keeps
  // the last position drawn.
  for (int16_t y = ScreenFirstY(ScreenHeight); y < kScreenLowest; y = static_cast<int16_t>(y + kScreenStep))
    if (slide_step(y)) break;
}

void SlideScreenOut() {
  std::memcpy(saved, picture, screens::kPictureBytes);
  // For the same height this runs from 54 up to -46. A key ends only the slide.
  for (int16_t y = kScreenLowest; y > ScreenFirstY(ScreenHeight); y = static_cast<int16_t>(y - kScreenStep))
    if (slide_step(y)) break;
}

int16_t PlayBriefing() {
  // Lets a second briefing find its talks again; the faces are not reset.
  left_talk = right_talk = 0;
  Show s;
  s.animation = "briefdem.qva";
  s.pace = [](uint16_t k) -> uint32_t { return k == 0 ? 0 : kFramePace; };
  s.keys = KeyTest::kWhileHeld;
  s.before = [](uint16_t i) {
    if (i == kSlideInStep) SlideScreenIn();
  };
  s.decoded = [](uint16_t i) {
    if (i > 24 && i < 50) BlinkLeft();
    if (i > 5 && i < 13) BlinkRight();
    if (i == kSlideOutStep) SlideScreenOut();
  };
  s.shown = [](uint16_t i) -> int16_t {
    if (i == 0) return 0;
    // The bound comes first, since the position stands past the list's end after the last talk.
    if (left_talk < kTalksLeft && i == TalkFramesLeft[left_talk]) {
      ++left_talk;
      if (TalkLeft(static_cast<int16_t>(i)) == 1) return 1;
    }
    if (right_talk < kTalksRight && i == TalkFramesRight[right_talk]) {
      ++right_talk;
      if (TalkRight() == 1) return 1;
    }
    return 0;
  };
  if (PlayShow(s, picture) == 1) return 1;
  // Reached only when no key cut the show short. The result is ignored, so a program that fails to
  // start still answers 0.
  pc::spawnl(pc::P_WAIT, "start3.ovp", "start3.ovp", nullptr);
  return 0;
}

}  // namespace parley
