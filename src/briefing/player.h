// The one player of the opening and briefing animations, on the delta
// playback loop: the opening (palette, frame 1 faded in from black), each
// further frame held for its pace with the key tested, fades between frames,
// and the closing hold and fade.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace briefing {

enum class Fade : uint8_t {
  kFast,  // FadeFromBlack / FadeToBlack, no pause between the steps
  kSlow,  // SlowFadeIn (10 ticks a step) / SlowFadeOut (5 ticks a step)
};

enum class KeyTest : uint8_t {
  kAfterShowing,  // once each frame from the second on is shown, before its pace
  kWhileHeld,     // all the while a frame is held (frame 1 only when it is held)
};

enum class KeyEnd : uint8_t {
  kFadeOut,  // at once to black
  kClosing,  // the frames end: the closing hold and fade follow
};

// Steps count the frames shown from 0 (frame 1, shown with the opening).
struct Show {
  const char* animation = nullptr;
  uint16_t steps = 0;  // 0: each frame of the file once; more go round again
  // Ticks the step is held: from its start, for step 0 from the end of the
  // opening fade.
  uint32_t (*pace)(uint16_t step) = nullptr;
  Fade opening = Fade::kFast;
  std::vector<uint16_t> fade_in;   // steps faded up from black once shown
  std::vector<uint16_t> fade_out;  // steps faded to black once held
  uint32_t closing_hold = 0;       // ticks after the last frame
  Fade closing = Fade::kFast;
  KeyTest keys = KeyTest::kAfterShowing;
  KeyEnd key_end = KeyEnd::kFadeOut;
  // Hooks: before the step's frame is decoded (its pace already counting),
  // over the decoded frame before it is shown, and once it is shown (an
  // answer of 1 ends the show as a key does).
  std::function<void(uint16_t step)> before;
  std::function<void(uint16_t step)> decoded;
  std::function<int16_t(uint16_t step)> shown;
};

// Plays the show into picture (64000 bytes); 1 when a key cut it short, else
// 0. A missing or short animation ends the program.
int16_t PlayShow(const Show& show, uint8_t* picture);

// 101 steps from black up to the palette copy, i*c/100 for i = 0..100, each
// held 10 ticks.
void SlowFadeIn();
// 100 steps n*c/100 for n = 100..1, each held 5 ticks.
void SlowFadeOut();

}  // namespace briefing
