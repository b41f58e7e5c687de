// The bolts' lines the tests' world recorded.
#pragma once
#include <cstdint>
#include <vector>

namespace test {

struct Line {
  int16_t x1, y1, x2, y2;
  uint8_t colour;
};
extern std::vector<Line> lines;

}  // namespace test
