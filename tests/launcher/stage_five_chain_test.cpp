// The launcher with the real stage 5 among fake children: the stage takes the
// launcher's words, plays until its idle ship is lost, answers game over, and
// resumes on the continue word; the CD edition's stage plays its track and
// keeps the state file under c:\vorlask\.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fakes.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* program;
  std::vector<std::string> options;
  std::string music;
  const char* state_file;  // where the stage keeps it
  const char* not_there;   // and where it does not
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.program; }

class StageFiveChain : public testing::TestWithParam<Case> {};

TEST_P(StageFiveChain, PlaysLosesAndContinues) {
  const Case& c = GetParam();
  test::GameFolder game;
  test::lay_fakes(game);
  fs::remove(game.file("stage5.ovp"));
  fs::create_symlink(std::string(VORLASK_GAME_DIR) + "/stage5.ovp", game.file("stage5.ovp"));
  // The CD edition's enemy map, as the installer lays it.
  fs::create_directories(game.file("drive-c/vorlask"));
  fs::copy_file(game.file("stage5-3.map"), game.file("drive-c/vorlask/stage5-3.map"));
  game.write("fake.txt", "title.ovp 0 1\nstage1.ovp 1\nstage2.ovp 1\nstage3.ovp 1\nstage4.ovp 1\ncontinue.ovp 1 0\n");
  std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", "300000", "--capture", "cap"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(c.program);
  const test::RunResult r = game.finish(game.start_pcrun(args), 120);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::vector<std::string> stage5_on;
  bool from_stage5 = false;
  for (const auto& e : test::parse_exec_log(game.read("cap/exec.log"))) {
    from_stage5 = from_stage5 || e.name == "stage5.ovp";
    if (from_stage5) stage5_on.push_back(e.name + e.words + " -> " + std::to_string(e.code));
  }
  const std::string words = " [SOUNDBLASTER] [" + c.music + "]";
  const std::vector<std::string> expected = {
      "stage5.ovp [STAGE5]" + words + " [NOTCONT.] -> 2",  "continue.ovp [2] -> 1",
      "stage5.ovp [STAGE5]" + words + " [CONTINUE] -> 2",  "continue.ovp [1] -> 0",
      "best.ovp [5] [" + c.music + "] -> 0",
      "title.ovp [TITLE] [" + c.music + "] [SOUNDBLASTER] -> 1"};
  EXPECT_EQ(stage5_on, expected);
  EXPECT_EQ(fs::file_size(game.file(c.state_file)), 60u);
  EXPECT_FALSE(game.exists(c.not_there));
  EXPECT_EQ(game.read("cap/cd.log").find(" play 10 ") != std::string::npos, c.music == "CD");
}

INSTANTIATE_TEST_SUITE_P(Launcher, StageFiveChain,
                         testing::Values(Case{"vorlask", {}, "MIDI", "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
                                         Case{"vorlaskcd", {"--cd", VORLASK_GAME_DIR "/disc"}, "CD", "drive-c/vorlask/vorlask.stt",
                                              "vorlask.stt"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.program); });

}  // namespace
