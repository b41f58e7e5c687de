// The one playback loop of every delta animation: the palette, then each
// frame decoded into the caller's picture, shown whole and held for its pace.
#pragma once
#include <cstdint>
#include <functional>

namespace delta {

// What becomes of the file's palette.
enum class Palette : uint8_t {
  kWrite,  // to DAC entries 0..255, each byte shifted right by 2
  kKeep,   // into Playback::kept, for the caller's fade
  kSkip,   // read past: the palette in force stays
};

// How a playback ended. kMissing and kShort leave errno saying why.
enum class End : uint8_t {
  kPlayed,   // every frame shown
  kKey,      // the key test ended it
  kMissing,  // the file cannot be opened
  kShort,    // the file ends inside its header or a frame
};

// One frame as the hooks see it.
struct Step {
  uint16_t index;   // from 0
  uint32_t start;   // the clock when the frame began; its pace counts from here
  uint32_t pace;    // ticks the frame is held
};

struct Playback {
  uint32_t pace = 0;
  Palette palette = Palette::kWrite;
  uint8_t* kept = nullptr;     // 768 bytes, with Palette::kKeep
  int16_t (*key)() = nullptr;  // tested after a frame is shown and while it is held
  std::function<void(uint16_t frames)> opened;  // once the header is read: the frame count
  std::function<void(uint16_t index)> before;  // before a frame begins
  std::function<void(Step&)> shown;            // once a frame is on the screen
  // Frames shown: 0 the file's count; more than it holds go round again from
  // its first frame.
  uint16_t steps = 0;
  std::function<void(Step&)> decoded;  // once decoded, before it is shown: drawing over it
};

// Plays the named file into picture (64000 bytes; the caller clears it before
// the first animation) and closes it.
End Play(const char* name, uint8_t* picture, const Playback& how);

}  // namespace delta
