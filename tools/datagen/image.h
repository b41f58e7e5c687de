// A small picture to turn into a sprite record: palette indices, or nothing
// where the sprite leaves the background alone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace datagen {

inline constexpr int16_t kClear = -1;

class Image {
 public:
  Image(int width, int height, int16_t fill = kClear);
  int width() const { return width_; }
  int height() const { return height_; }
  int16_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  // Pixels outside the picture are ignored.
  void set(int x, int y, int16_t colour);
  void fill_rect(int x, int y, int w, int h, int16_t colour);

 private:
  int width_, height_;
  std::vector<int16_t> pixels_;
};

}  // namespace datagen
