// Whole 320x200 pictures for the full-screen animations: drawn on in layers,
// then written as a delta animation (palette and frames).
#pragma once
#include <cstdint>
#include <vector>

#include "folder.h"
#include "image.h"

namespace datagen {

class Canvas {
 public:
  static constexpr int kWidth = 320, kHeight = 200;
  explicit Canvas(uint8_t fill = 0) : px_(static_cast<size_t>(kWidth * kHeight), fill) {}
  uint8_t at(int x, int y) const { return px_[static_cast<size_t>(y * kWidth + x)]; }
  // Pixels outside the picture are ignored.
  void set(int x, int y, int colour);
  void fill(int x, int y, int w, int h, int colour);
  // Row y in the ramp's colour at y / kHeight.
  void vertical_ramp(int first, int count);
  // A filled ellipse shaded as a ball lit from (lx, ly) (-1..1, up and left
  // negative): count colours from first, dark to light.
  void ball(int cx, int cy, int rx, int ry, int first, int count, double lx = -0.5, double ly = -0.5);
  // The picture's drawn pixels with its top-left corner at (x, y).
  void put(const Image& picture, int x, int y);
  // The picture where the programs draw its sprite record centred on (x, y)
  // (rows 0..3 and 199 stay as they are).
  void put_sprite(const Image& picture, int x, int y);
  const std::vector<uint8_t>& pixels() const { return px_; }

 private:
  std::vector<uint8_t> px_;
};

// The animation file of the frames, each taken against the one before (the
// first against an all-zero picture).
Bytes delta_animation(const Bytes& palette, const std::vector<Canvas>& frames);

}  // namespace datagen
