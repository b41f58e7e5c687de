// The stage palettes: one design of colour bands, by index, that the stage
// programs' colour tests rely on, in the tints each stage chooses.
//
//   0        black            1..15     cockpit and text colours (15 white)
//   16..31   the player       32..63    the player's shots and the items
//   64..79   terrain          80..111   walls (terrain too)
//   112      the empty sky    113..127  sky shades and stars
//   128..159 the back layer   160..254  enemies, with 240 the hit flash
//   255      black
#pragma once
#include <cstdint>

#include "folder.h"
#include "qvaclass/sprite_format.h"

namespace datagen {

struct Rgb {
  uint8_t r, g, b;
};

// A stage's own colours: each band is a ramp from dark to light of its tint.
struct StageTint {
  Rgb ground;  // terrain 64..79
  Rgb rock;    // walls 80..111
  Rgb sky;     // 112, and the shades above it
  Rgb back;    // the back layer 128..159
};

// A palette file being made: colours set one by one or as ramps.
class Palette {
 public:
  Palette() : bytes_(qva::kPaletteBytes, 0) {}
  void set(int index, Rgb c) {
    bytes_[static_cast<size_t>(3 * index)] = c.r & 0xFC;
    bytes_[static_cast<size_t>(3 * index + 1)] = c.g & 0xFC;
    bytes_[static_cast<size_t>(3 * index + 2)] = c.b & 0xFC;
  }
  // count colours from `from` to `to`, both ends included.
  void ramp(int first, int count, Rgb from, Rgb to) {
    for (int i = 0; i < count; ++i) {
      const auto mix = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(a + (b - a) * i / (count > 1 ? count - 1 : 1));
      };
      set(first + i, Rgb{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
    }
  }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

inline constexpr uint8_t kDigitColour = 15;
inline constexpr uint8_t kSky = 112;
inline constexpr uint8_t kFlash = 240;

// The 768 bytes of a palette file (8 bits a component, multiples of 4 so that
// the DAC's 6 bits lose nothing).
Bytes stage_palette(const StageTint& tint);

}  // namespace datagen
