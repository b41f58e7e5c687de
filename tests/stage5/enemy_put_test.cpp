// Enemies drawn by Put into an empty play area (the test program enemy_put).
#include <gtest/gtest.h>

#include <string>

#include "support/run.h"

namespace {

struct Case {
  const char* kind;
  const char* mode;
  const char* rows;  // "colour top bottom" lines
};

// Three-row sprites draw two rows, centred on row 50: rows 49 and 50.
const Case kCases[] = {
    {"1", "0", "172 49 50\n"},
    {"0", "0", "160 49 50\n161 49 50\n162 49 50\n"},
    {"0", "1", "240 49 50\n"},
    {"0", "2", ""},
};

TEST(EnemyPut, EachSpriteDrawsItsHeightLessOneRows) {
  test::GameFolder folder;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("kind ") + c.kind + " mode " + c.mode);
    const test::RunResult r =
        folder.pcrun({"--virtual", "--headless", "enemy_put", c.kind, c.mode, "160", "50"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, c.rows);
  }
}

}  // namespace
