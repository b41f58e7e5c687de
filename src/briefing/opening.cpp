/*
 * Plays the opening programs' animations. Each player fills a Show with its file, holds, fades and
 * key rule, then hands it to PlayShow together with the one shared picture buffer. Run wraps a
 * program's body: it sets the mode and palette, checks and clears the picture, and hooks the timer
 * and keyboard around the call. PlayStart4 draws the captions, so LoadCaptions must come before
 * it.
 */
#include "briefing/opening.h"

#include <cerrno>
#include <cstring>

#include "briefing/layout.h"
#include "briefing/player.h"
#include "pc/exec.h"
#include "pc/farheap.h"
#include "pc/memory.h"
#include "qvaclass/fatal.h"
#include "qvaclass/keyboard.h"
#include "screens/palette.h"
#include "sound/timer.h"

namespace opening {

screens::GraphicLibrary GR;
// Allocated before main starts; Run is where a null result is caught.
uint8_t* picture = static_cast<uint8_t*>(pc::farmalloc(screens::kPictureBytes));
uint8_t* Caption[kCaptions];
int16_t CaptionWidth[kCaptions];
int16_t CaptionHeight[kCaptions];
const uint32_t SlideDurations[kSlides] = {1000, 400, 400, 400, 400, 400, 400, 400, 400, 800, 400, 400, 400, 400, 700};

using briefing::Show;

void LoadCaptions() {
  GR.OpenCompQVA("sentence.qva");
  // Records come in file order: 0 becomes the left caption, 1 the right.
  for (int i = 0; i < kCaptions; ++i) Caption[i] = GR.LoadCompQVA(nullptr, CaptionWidth[i], CaptionHeight[i]);
  GR.CloseCompQVA();
}

namespace {

// A show of the standard opening: frame 1 unheld, then each frame paced.
Show paced(const char* animation, uint32_t (*pace)(uint16_t), uint32_t closing_hold) {
  Show s;
  s.animation = animation;
  s.pace = pace;
  s.closing_hold = closing_hold;
  return s;
}

}  // namespace

int16_t PlayStart1() {
  return briefing::PlayShow(paced("start1.qva", [](uint16_t k) -> uint32_t { return k == 0 ? 0 : 5; }, 0), picture);
}

int16_t PlayStart2() {
  return briefing::PlayShow(paced("start2.qva", [](uint16_t k) -> uint32_t { return k == 0 ? 0 : 10; }, 100),
                            picture);
}

int16_t PlayStart3() {
  Show s = paced("start3.qva", [](uint16_t k) -> uint32_t { return k == 0 ? 0 : 5; }, 20);
  s.key_end = briefing::KeyEnd::kClosing;  // a key only ends the frames
  return briefing::PlayShow(s, picture);
}

int16_t PlayStart4() {
  Show s;
  s.animation = "start4.qva";
  s.steps = 41;  // frame 1, then 40 steps round the animation
  // Steps 2, 6, 10 and so on to 38 get 15 ticks and the others 20, so steps 1 to 40 ask for 10 *
  // 15 + 30 * 20 = 750.
  s.pace = [](uint16_t k) -> uint32_t { return k == 0 ? 0 : k % 4 == 2 ? 15 : 20; };
  s.closing_hold = 150;
  s.decoded = [](uint16_t k) {
    if (k < briefing::kCaptionStep) return;
    const int16_t w0 = CaptionWidth[0], h0 = CaptionHeight[0], w1 = CaptionWidth[1], h1 = CaptionHeight[1];
    // A record 100 wide and 20 high goes to x 62, y 188, and is passed as 99 by 19: PutSprite is
    // given each size less one.
    GR.PutSprite(briefing::CaptionLeftX(w0), briefing::CaptionLeftY(h0), static_cast<int16_t>(w0 - 1),
                 static_cast<int16_t>(h0 - 1), Caption[0], picture);
    GR.PutSprite(briefing::CaptionRightX(w1), briefing::CaptionRightY(h1), static_cast<int16_t>(w1 - 1),
                 static_cast<int16_t>(h1 - 1), Caption[1], picture);
  };
  return briefing::PlayShow(s, picture);
}

int16_t PlaySlides() {
  Show s;
  s.animation = "start5.qva";
  // Frames past the table's 16th are shown 400 ticks each, without fades.
  s.pace = [](uint16_t k) -> uint32_t { return k == 0 ? 600 : k <= kSlides ? SlideDurations[k - 1] : 400; };
  s.opening = briefing::Fade::kSlow;
  // Steps count from 0. Each fade out is answered by a fade in one step later, so steps 1 and 10
  // stand in both lists.
  s.fade_out = {0, 1, 5, 9, 10, 14};  // frame 1 after its hold, frames 2, 6, 10, 11, 15
  s.fade_in = {1, 2, 6, 10, 11, 15};  // frames 2, 3, 7, 11, 12, 16
  s.closing_hold = 20;
  s.closing = briefing::Fade::kSlow;
  s.keys = briefing::KeyTest::kWhileHeld;
  return briefing::PlayShow(s, picture);
}

int16_t PlaySlides2() {
  Show s;
  s.animation = "start5.qva";
  s.pace = [](uint16_t k) -> uint32_t {
    // The tests below use frame numbers from 1: step 4 is frame 5 and gets 200, step 11 is frame
    // 12 and gets 600.
    const int frame = k + 1;
    if (frame == 1) return 800;
    if (frame == 2 || frame == 5 || frame == 6 || frame == 11 || frame == 14) return 200;
    return frame == 12 ? 600 : 400;
  };
  s.closing_hold = 20;
  s.keys = briefing::KeyTest::kWhileHeld;
  return briefing::PlayShow(s, picture);
}

int16_t PlayOpening() {
  if (PlayStart1() == 1) return 1;
  ClearScreen();
  if (PlayStart2() == 1) return 1;
  ClearScreen();
  LoadCaptions();
  return PlayStart4();
}

void ClearScreen() {
  std::memset(pc::MK_FP(0xA000, 0), 0, screens::kPictureBytes);
  std::memset(picture, 0, screens::kPictureBytes);
}

// The name is given twice, as the path to run and as the program's own argument 0; the null ends
// the list.
void Start(const char* program) { pc::spawnl(pc::P_WAIT, program, program, nullptr); }

int Run(uint8_t begin, int (*body)()) {
  if (begin & kMode13h) GR.InitGraphic();
  // After the mode, because a VGA mode set loads the default palette.
  if (begin & kBlack) screens::SetBlack();
  if (!picture) {
    errno = ENOMEM;
    qva::fatal("Out of Memory!!!");
  }
  std::memset(picture, 0, screens::kPictureBytes);
  sound::initint8();
  setNewKBDInt();
  const int code = body();
  // The hooks come off in the reverse of the order they went on, which needs body to return.
  setOldKBDInt();
  sound::closeint8();
  return code;
}

}  // namespace opening
