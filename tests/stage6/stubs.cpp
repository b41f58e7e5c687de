// What the program's side gives the unit tests' world (stage 5's, built on
// stage 6's records): the bolts' lines are recorded and kept.
#include "stubs.h"

#include "stage6/shots.h"

namespace test {

std::vector<Line> lines;

}  // namespace test

void BoltLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  test::lines.push_back({x1, y1, x2, y2, colour});
}
