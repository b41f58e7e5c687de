// Simple pictures the stage data sets are drawn from, and compound sprite
// files built from them.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "folder.h"
#include "image.h"

namespace datagen {

// A filled box with a lighter rim (colour + 3).
Image block(int w, int h, int16_t colour);
// A filled ellipse with a lighter core (colour + 4).
Image ball(int w, int h, int16_t colour);
// Where (x, y) of a picture is part of a shape; it must answer false off the
// picture too.
using Holds = std::function<bool(int, int)>;
// Fills the shape with shades of the band (shades colours from band, dark to
// light): lit from above, a light rim on its upper left edges, a dark one on
// its lower right.
void shade_lit(Image& p, const Holds& holds, int16_t band, int shades = 16);
// Whether the pixel (x, y) lies in the ellipse centred on (cx, cy).
bool inside_oval(int x, int y, double cx, double cy, double rx, double ry);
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
