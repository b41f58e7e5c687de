// The stage program's globals as a program starts with them: the object pools
// empty, a new ship, the score, messages and scroll at 0, the keys up, and the
// play buffer all sky. The unit tests' world and the fuzz targets start here.
#pragma once
#include <cstdint>

namespace test {

void fresh_world(uint8_t (&play_buffer)[64000]);

}  // namespace test
