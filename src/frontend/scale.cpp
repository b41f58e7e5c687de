#include "scale.h"

#include <cstring>

namespace frontend {

int source_row(int y, int h, int n) {
  return static_cast<int>((static_cast<int64_t>(2 * y + 1) * n) / (2 * static_cast<int64_t>(h)));
}

void scale_nearest(const Pixels& p, uint32_t* out, int pitch, int w, int h, const std::vector<bool>* rows) {
  if (w <= 0 || h <= 0 || p.width <= 0 || p.height <= 0) return;
  std::vector<int> column(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) column[x] = source_row(x, w, p.width);
  // A row is scaled into a line that stays in the cache, then copied whole: the
  // window's image is written by fast block copies only.
  std::vector<uint32_t> line(static_cast<size_t>(w));
  int scaled_from = -1;  // the row of p the line holds
  auto* base = reinterpret_cast<uint8_t*>(out);
  for (int y = 0; y < h; ++y) {
    const int from = source_row(y, h, p.height);
    if (rows && !(*rows)[from]) continue;
    if (from != scaled_from) {
      const uint32_t* src = p.data.data() + static_cast<size_t>(from) * p.width;
      if (w % p.width == 0) {
        // A whole number of times across (the window's usual case): the same
        // pixels as by the columns, each simply repeated.
        const int times = w / p.width;
        uint32_t* o = line.data();
        for (int x = 0; x < p.width; ++x)
          for (int k = 0; k < times; ++k) *o++ = src[x];
      } else {
        for (int x = 0; x < w; ++x) line[x] = src[column[x]];
      }
      scaled_from = from;
    }
    memcpy(base + static_cast<size_t>(y) * pitch, line.data(), static_cast<size_t>(w) * 4);
  }
}

}  // namespace frontend
