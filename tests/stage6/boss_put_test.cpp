// The boss drawn by Put (the test program boss_put): its engine flame, its
// charge glow while an attack runs, then its frame, alive or dying.
#include <gtest/gtest.h>

#include <string>

#include "support/run.h"

namespace {

struct Case {
  const char* state;
  const char* mode;
  const char* rows;  // "colour top bottom" lines
};

// Three-row sprites draw two rows: the frame on rows 59-60 about y 60, the
// flame (entry 12) five rows lower, the glow (entry 24) seven rows higher.
const Case kCases[] = {
    {"1", "0", "160 59 60\n172 64 65\n"},
    {"1", "2", "160 59 60\n172 64 65\n184 52 53\n"},
    {"4", "0", "160 59 60\n172 64 65\n"},
    {"4", "3", "160 59 60\n172 64 65\n184 52 53\n"},
};

TEST(BossPut, FlameGlowAndFrameWhetherAliveOrDying) {
  test::GameFolder folder;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("state ") + c.state + " attack " + c.mode);
    const test::RunResult r = folder.pcrun({"--virtual", "--headless", "boss_put", c.state, c.mode});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, c.rows);
  }
}

}  // namespace
