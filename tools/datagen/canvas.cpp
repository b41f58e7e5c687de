#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "screens/delta.h"

namespace datagen {

void Canvas::set(int x, int y, int colour) {
  if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) px_[static_cast<size_t>(y * kWidth + x)] = static_cast<uint8_t>(colour);
}

void Canvas::fill(int x, int y, int w, int h, int colour) {
  for (int r = y; r < y + h; ++r)
    for (int c = x; c < x + w; ++c) set(c, r, colour);
}

void Canvas::vertical_ramp(int first, int count) {
  for (int y = 0; y < kHeight; ++y) fill(0, y, kWidth, 1, first + y * count / kHeight);
}

void Canvas::ball(int cx, int cy, int rx, int ry, int first, int count, double lx, double ly) {
  const double lz = std::sqrt(std::max(0.0, 1.0 - lx * lx - ly * ly));
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double nx = double(x - cx) / rx, ny = double(y - cy) / ry, d = nx * nx + ny * ny;
      if (d > 1.0) continue;
      const double light = std::clamp(0.25 + 0.75 * (nx * lx + ny * ly + std::sqrt(1.0 - d) * lz), 0.0, 1.0);
      set(x, y, first + std::min(count - 1, static_cast<int>(light * count)));
    }
}

void Canvas::put(const Image& picture, int x, int y) {
  for (int r = 0; r < picture.height(); ++r)
    for (int c = 0; c < picture.width(); ++c)
      if (picture.at(c, r) != kClear) set(x + c, y + r, picture.at(c, r));
}

void Canvas::put_sprite(const Image& picture, int x, int y) {
  // The record's width byte is the picture's width, its height one row more;
  // the programs draw width - 1 and height - 1 centred.
  const int left = x - (picture.width() - 1) / 2, top = y - picture.height() / 2;
  for (int r = 0; r < picture.height(); ++r) {
    if (top + r < 4 || top + r > 198) continue;
    for (int c = 0; c < picture.width(); ++c)
      if (picture.at(c, r) != kClear) set(left + c, top + r, picture.at(c, r));
  }
}

Bytes delta_animation(const Bytes& palette, const std::vector<Canvas>& frames) {
  Bytes file = {static_cast<uint8_t>(frames.size()), static_cast<uint8_t>(frames.size() >> 8)};
  file.insert(file.end(), palette.begin(), palette.end());
  std::vector<uint8_t> previous(static_cast<size_t>(Canvas::kWidth * Canvas::kHeight), 0);
  for (const Canvas& next : frames) {
    delta::Encoder(previous.data(), next.pixels().data(), file);
    previous = next.pixels();
  }
  return file;
}

}  // namespace datagen
