// The stage program played through in virtual time: the boss's death clears
// the stage, an idle ship loses it, and the same keys play the same game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

// F7 keeps the ship whole; it drops to the boss's height and fires from then on.
constexpr const char* kClearRun =
    "100 tap F7\n"
    "200 down Down\n"
    "350 up Down\n"
    "400 down Alt\n";
const Words kWords = {"STAGE5", "NONE", "NONE", "NOTCONT"};

test::RunResult play(const test::GameFolder& f, const std::string& program, const std::string& keys,
                     const Words& extra = {}) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--limit-ms", "900000", "--keys", f.file("keys.txt")};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(program);
  args.insert(args.end(), kWords.begin(), kWords.end());
  return f.pcrun(args);
}

int32_t score(const std::string& state) {
  uint32_t v = 0;
  for (int i = 15; i >= 12; --i) v = v << 8 | static_cast<uint8_t>(state[static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

TEST(StageFivePlay, FireHeldAtTheBossesHeightClearsTheStage) {
  test::GameFolder f;
  const test::RunResult r = play(f, "stage5b.ovp", kClearRun);
  ASSERT_EQ(r.exit_code, 1) << r.err;
  const std::string state = f.read("vorlask.stt");
  ASSERT_EQ(state.size(), 60u);
  EXPECT_GE(score(state), 100001);
}

TEST(StageFivePlay, AnIdleShipIsLost) {
  test::GameFolder f;
  const test::RunResult r = play(f, "stage5.ovp", "");
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(f.read("vorlask.stt").size(), 60u);
}

TEST(StageFivePlay, TheSameKeysPlayTheSameGame) {
  std::string states[2], snaps[2][2];
  for (int run = 0; run < 2; ++run) {
    test::GameFolder f;
    const Words snap = {"--snap", "20000:" + f.file("a.png"), "--snap", "60000:" + f.file("b.png")};
    ASSERT_EQ(play(f, "stage5b.ovp", kClearRun, snap).exit_code, 1);
    states[run] = f.read("vorlask.stt");
    snaps[run][0] = f.read("a.png");
    snaps[run][1] = f.read("b.png");
  }
  EXPECT_EQ(states[0], states[1]);
  EXPECT_EQ(snaps[0][0], snaps[1][0]);
  EXPECT_EQ(snaps[0][1], snaps[1][1]);
  EXPECT_NE(snaps[0][0], snaps[0][1]);
}

}  // namespace
