// Simple pictures the stage data sets are drawn from, and compound sprite
// files built from them.
#pragma once
#include <cstdint>
#include <string_view>

#include "folder.h"
#include "image.h"

namespace datagen {

// A filled box with a lighter rim (colour + 3).
Image block(int w, int h, int16_t colour);
// A filled ellipse with a lighter core (colour + 4).
Image ball(int w, int h, int16_t colour);
// Capital letters and digits on a box of the given colour.
Image words(std::string_view text, int16_t colour, int16_t box);

// Records back to back; width_byte 0 takes the picture's width.
class SpriteFile {
 public:
  void add(const Image& picture, int width_byte = 0);
  const Bytes& bytes() const { return bytes_; }
  int count() const { return count_; }

 private:
  Bytes bytes_;
  int count_ = 0;
};

}  // namespace datagen
