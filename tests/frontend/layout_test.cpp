#include "layout.h"

#include <gtest/gtest.h>

namespace {

TEST(Layout, TheLargestWholeMultipleOf320x240Centred) {
  const struct {
    int w, h;
    frontend::Rect r;
  } cases[] = {
      {320, 240, {0, 0, 320, 240}},    {640, 480, {0, 0, 640, 480}},
      {960, 720, {0, 0, 960, 720}},    {1000, 700, {180, 110, 640, 480}},
      {1280, 1024, {0, 32, 1280, 960}}, {1920, 1080, {320, 60, 1280, 960}},
      {2560, 1440, {320, 0, 1920, 1440}}, {639, 479, {159, 119, 320, 240}},
  };
  for (const auto& c : cases) EXPECT_EQ(frontend::picture_rect(c.w, c.h), c.r) << c.w << "x" << c.h;
}

TEST(Layout, AnOutputSmallerThan320x240GetsTheLargest4By3Area) {
  EXPECT_EQ(frontend::picture_rect(300, 200), (frontend::Rect{17, 0, 266, 200}));
  EXPECT_EQ(frontend::picture_rect(200, 300), (frontend::Rect{0, 75, 200, 150}));
}

}  // namespace
