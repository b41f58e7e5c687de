// Where the opening and briefing programs draw their sprites, and how the
// briefing's screen slides: shared with the data generator, whose pictures
// must meet the sprites where the programs put them.
#pragma once
#include <cstdint>

namespace briefing {

// The captions of "sentence.qva": bottom left and bottom right, from the
// records' width w and height h.
inline constexpr int16_t CaptionLeftX(int16_t w) { return static_cast<int16_t>(w / 2 + 12); }
inline constexpr int16_t CaptionLeftY(int16_t h) { return static_cast<int16_t>(198 - h / 2); }
inline constexpr int16_t CaptionRightX(int16_t w) { return static_cast<int16_t>(307 - w / 2); }
inline constexpr int16_t CaptionRightY(int16_t h) { return static_cast<int16_t>(199 - h / 2); }
// Captions are drawn from this step of the opening's captioned animation on.
inline constexpr uint16_t kCaptionStep = 6;

// The sprites of "mendemo.qva", in file order.
inline constexpr int kManSprites = 12;
inline constexpr int16_t kLeftEyes = 0;     // open, half, closed
inline constexpr int16_t kLeftMouths = 3;   // two pairs: 3, 4 drawn by nothing, 5, 6 talking
inline constexpr int16_t kRightEyes = 7;    // open, half, closed
inline constexpr int16_t kRightMouth = 10;  // 10, 11 talking
inline constexpr int16_t kLeftEyeX = 38, kLeftEyeY = 123;
inline constexpr int16_t kLeftMouthX = 39, kLeftMouthY = 139;
inline constexpr int16_t kRightEyeX = 281, kRightEyeY = 122;
inline constexpr int16_t kRightMouthX = 281, kRightMouthY = 138;

// The screen of "screen.qva" slides down to above row 54 and back up.
inline constexpr int16_t kScreenX = 161;
inline constexpr int16_t kScreenLowest = 54;
inline constexpr int16_t kScreenStep = 4;
inline constexpr int16_t ScreenFirstY(int16_t h) { return static_cast<int16_t>(-h / 2); }
// Where the slide down leaves the screen drawn: its last position.
inline constexpr int16_t ScreenLastY(int16_t h) {
  int16_t y = ScreenFirstY(h);
  while (y + kScreenStep < kScreenLowest) y = static_cast<int16_t>(y + kScreenStep);
  return y;
}

// Steps (frames from 0) of the briefing's events.
inline constexpr uint16_t kSlideInStep = 24, kSlideOutStep = 52;

}  // namespace briefing
