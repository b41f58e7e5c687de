#include "scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every pixel of the scaled picture is the one whose area holds its centre, and
// nothing beyond a row's end (the pitch's padding) is written.
TEST(Scale, EachPixelIsTheOneUnderItsCentre) {
  const struct {
    int sw, sh, w, h;
  } cases[] = {{320, 200, 960, 720}, {320, 200, 320, 240}, {320, 200, 1280, 960},
               {640, 400, 960, 720}, {640, 400, 266, 200}, {320, 200, 320, 200}};
  for (const auto& c : cases) {
    frontend::Pixels p;
    p.width = c.sw;
    p.height = c.sh;
    for (int y = 0; y < c.sh; ++y)
      for (int x = 0; x < c.sw; ++x) p.data.push_back(static_cast<uint32_t>(y << 12 | x));
    const int stride = c.w + 3;  // pixels a row, padding included
    std::vector<uint32_t> out(static_cast<size_t>(stride) * c.h, 0xFFFFFFFF);
    frontend::scale_nearest(p, out.data(), stride * 4, c.w, c.h);
    int wrong = 0;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < stride; ++x) {
        const uint32_t v = out[static_cast<size_t>(y) * stride + x];
        if (x >= c.w) {
          wrong += v != 0xFFFFFFFF;
          continue;
        }
        const int sx = static_cast<int>(v & 0xFFF), sy = static_cast<int>(v >> 12);
        // Source pixel sx spans [sx, sx + 1) * w / sw of the output; the centre
        // is x + 1/2. The same down the rows.
        const bool across = 2 * sx * c.w <= (2 * x + 1) * c.sw && (2 * x + 1) * c.sw < 2 * (sx + 1) * c.w;
        const bool down = 2 * sy * c.h <= (2 * y + 1) * c.sh && (2 * y + 1) * c.sh < 2 * (sy + 1) * c.h;
        wrong += !(across && down);
      }
    }
    EXPECT_EQ(wrong, 0) << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h;
  }
}

}  // namespace
