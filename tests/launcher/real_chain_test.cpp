// The launcher with the real programs that stand (the probe, the data-file
// check, stage 5, the continue screen and the high-score table) and the fake
// child for the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fakes.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kReal = {"emsprobe.ovp", "discscan.ovp", "stage5.ovp", "continue.ovp", "best.ovp"};

void lay_chain(const test::GameFolder& game) {
  test::lay_fakes(game);
  for (const auto& name : kReal) test::lay_real(game, name);
}

// "<name> [w1] .. -> <code>" for each program started, from the first of that name on.
std::vector<std::string> runs_from(const test::GameFolder& game, const std::string& log, const std::string& first) {
  std::vector<std::string> out;
  for (const auto& e : test::parse_exec_log(game.read(log))) {
    if (out.empty() && e.name != first) continue;
    out.push_back(e.name + e.words + " -> " + std::to_string(e.code));
  }
  return out;
}

TEST(RealChain, AFailingProbeEndsTheLauncherWithItsCodeAndMessage) {
  const struct {
    const char* ems;
    const char* message;
  } cases[] = {{"none", "EMS is not available."}, {"1", "EMS Memory is not enough."}};
  for (const auto& c : cases) {
    test::GameFolder game;
    lay_chain(game);
    const test::RunResult r = game.pcrun(
        {"--virtual", "--headless", "--limit-ms", "60000", "--capture", "cap", "--ems-pages", c.ems, "vorlask"});
    EXPECT_EQ(r.exit_code, 1) << c.ems << ": " << r.err;
    EXPECT_EQ(r.out, c.message);
    EXPECT_EQ(runs_from(game, "cap/exec.log", "emsprobe.ovp"), std::vector<std::string>{"emsprobe.ovp -> 1"});
    EXPECT_EQ(game.read("cap/mode.log"), "") << c.ems;
  }
}

struct Edition {
  const char* program;
  std::vector<std::string> options;
  std::string music;
  const char* state_file;  // where stage 5 keeps it
  const char* not_there;   // and where it does not
};

void PrintTo(const Edition& e, std::ostream* os) { *os << e.program; }

class RealChain : public testing::TestWithParam<Edition> {};

// Fake stages 1 to 4 cleared; stage 5's idle ship is lost, a key at the continue
// screen takes a credit, the stage resumes and its ship is lost again, the
// continue screen runs out and the table shows where the game ended.
TEST_P(RealChain, StageFiveLostContinuedAndLostAgain) {
  const Edition& e = GetParam();
  test::GameFolder game;
  lay_chain(game);
  game.write("fake.txt", "title.ovp 0 1\nstage1.ovp 1\nstage2.ovp 1\nstage3.ovp 1\nstage4.ovp 1\n");
  // A fresh start: the fakes' answers from the first, no state file, and for the CD
  // edition drive C as the installer leaves it.
  const auto fresh_start = [&] {
    fs::remove(game.file("fake.log"));
    fs::remove_all(game.file("drive-c"));
    fs::remove(game.file("vorlask.stt"));
    if (e.music == "CD") {
      EXPECT_EQ(game.pcrun({"--virtual", "--headless", "install.ovp", "CD"}).exit_code, 0);
    }
  };
  const auto run = [&](const std::string& capture, const std::string& keys) {
    game.write("keys.txt", keys);
    std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", "300000", "--capture", capture,
                                     "--keys",    "keys.txt"};
    args.insert(args.end(), e.options.begin(), e.options.end());
    args.push_back(e.program);
    return game.finish(game.start_pcrun(args), 120);
  };
  // The key's time from the same run without it: a key changes nothing before its time.
  fresh_start();
  ASSERT_EQ(run("plain", "").exit_code, 0);
  long continue_ms = -1;
  for (const auto& x : test::parse_exec_log(game.read("plain/exec.log")))
    if (x.name == "continue.ovp" && continue_ms < 0) continue_ms = x.start_ms;
  ASSERT_GE(continue_ms, 0);
  fresh_start();

  const test::RunResult r = run("cap", std::to_string(continue_ms + 1500) + " tap Space\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string words = " [SOUNDBLASTER] [" + e.music + "]";
  const std::vector<std::string> expected = {
      "stage5.ovp [STAGE5]" + words + " [NOTCONT.] -> 2", "continue.ovp [2] -> 1",
      "stage5.ovp [STAGE5]" + words + " [CONTINUE] -> 2", "continue.ovp [1] -> 0",
      "best.ovp [5] [" + e.music + "] -> 0",             "title.ovp [TITLE] [" + e.music + "] [SOUNDBLASTER] -> 1"};
  EXPECT_EQ(runs_from(game, "cap/exec.log", "stage5.ovp"), expected);
  EXPECT_EQ(runs_from(game, "cap/exec.log", "emsprobe.ovp").front(), "emsprobe.ovp -> 0");
  EXPECT_EQ(fs::file_size(game.file(e.state_file)), 60u);
  EXPECT_FALSE(game.exists(e.not_there));
  EXPECT_EQ(game.read("cap/cd.log").find(" play 10 ") != std::string::npos, e.music == "CD");
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, RealChain,
    testing::Values(Edition{"vorlask", {}, "MIDI", "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
                    Edition{"vorlaskcd", {"--cd", VORLASK_GAME_DIR "/disc"}, "CD", "drive-c/vorlask/vorlask.stt",
                            "vorlask.stt"}),
    [](const testing::TestParamInfo<Edition>& info) { return std::string(info.param.program); });

}  // namespace
