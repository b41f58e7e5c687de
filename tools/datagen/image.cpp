#include "image.h"

namespace datagen {

Image::Image(int width, int height, int16_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Image::set(int x, int y, int16_t colour) {
  if (x >= 0 && x < width_ && y >= 0 && y < height_)
    pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

void Image::fill_rect(int x, int y, int w, int h, int16_t colour) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) set(col, row, colour);
}

}  // namespace datagen
