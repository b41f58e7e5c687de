// The stage 3 program run whole through pcrun, headless in virtual time: its
// mode word, the clear run, the saved state and the disc's tracks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/colours.h"
#include "support/png_reader.h"
#include "support/run.h"
#include "support/stage_runs.h"

namespace {

using Words = std::vector<std::string>;

const Words kPlay = {"0", "NONE", "NONE", "NOTCONT"};

test::RunResult run(const test::GameFolder& f, const std::string& program, const std::string& keys, Words extra,
                    const Words& words = kPlay) {
  return test::RunStage(f, program, keys, extra, words);
}

// A saved state of that score with a fresh ship.
std::string state_file(int32_t score) { return test::StateFile(0, score, PlayerDefine().energy); }

TEST(StageThreeProgram, AnotherWordEndsItAtOnce) {
  for (const Words& words : {Words{"3", "NONE", "NONE", "NOTCONT"}, Words{"STAGE3"}, Words{}}) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage3.ovp", "", {"--capture", f.file("cap")}, words);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_FALSE(f.exists("cap/mode.log"));
    EXPECT_FALSE(f.exists("vorlask.stt"));
  }
}

TEST(StageThreeProgram, EscQuitsPlayAndRecordingWithoutAStateFile) {
  for (const char* mode : {"0", "1"}) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage3.ovp", "3000 tap Esc\n", {}, {mode, "NONE", "NONE", "NOTCONT"});
    EXPECT_EQ(r.exit_code, 0) << mode << r.err;
    EXPECT_FALSE(f.exists("vorlask.stt")) << mode;
  }
}

TEST(StageThreeProgram, AMissingFileIsNamedAndEndsTheProgram) {
  for (const char* name : {"stage301.qva", "stage302.qva", "map3.qva", "stage3-3.map"}) {
    test::GameFolder f;
    std::remove(f.file(name).c_str());
    const test::RunResult r = run(f, "stage3.ovp", "", {});
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    EXPECT_FALSE(f.exists("vorlask.stt")) << name;
  }
}

TEST(StageThreeProgram, AReplayWithoutItsRecordingEndsAtOnce) {
  test::GameFolder f;
  std::remove(f.file("mdemo.dmo").c_str());
  EXPECT_EQ(run(f, "stage3.ovp", "", {}, {"2", "NONE", "NONE", "NOTCONT"}).exit_code, 0);
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageThreeProgram, AnIdleShipIsLost) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage3.ovp", "", {});
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(f.read("vorlask.stt").size(), 60u);
}

TEST(StageThreeProgram, TheClearRunKillsTheBossTheSameEveryTime) {
  std::string states[2];
  for (std::string& state : states) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage3-keys.ovp", test::SweepingClearRunKeys(), {});
    ASSERT_EQ(r.exit_code, 1) << r.err;
    state = f.read("vorlask.stt");
    ASSERT_EQ(state.size(), 60u);
    EXPECT_GE(test::Le32(state, 12), 25432);
  }
  EXPECT_EQ(states[0], states[1]);
}

TEST(StageThreeProgram, ANormalStartCarriesTheSavedScore) {
  test::GameFolder f;
  f.write("vorlask.stt", state_file(500000));
  ASSERT_EQ(run(f, "stage3.ovp", "", {}).exit_code, 2);
  EXPECT_GE(test::Le32(f.read("vorlask.stt"), 12), 500000);
}

TEST(StageThreeProgram, AReplayNeverReadsTheStateFile) {
  test::GameFolder f;
  f.write("vorlask.stt", state_file(500000));
  f.write("mdemo.dmo", std::string(16 * 25000, '\0'));  // 20 minutes of no keys
  ASSERT_EQ(run(f, "stage3.ovp", "", {}, {"2", "NONE", "NONE", "NOTCONT"}).exit_code, 2);
  EXPECT_LT(test::Le32(f.read("vorlask.stt"), 12), 500000);
}

TEST(StageThreeProgram, TheCdPlaysTrack6ThenTrack7AtTheBoss) {
  test::GameFolder f;
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage3-3.map"), f.file("drive-c/vorlask/stage3-3.map"));
  const Words drive = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", f.file("drive-c"),
                       "--capture", f.file("cap")};
  const test::RunResult r = run(f, "stage3-keys.ovp", test::SweepingClearRunKeys(), drive, {"0", "NONE", "CD", "NOTCONT"});
  ASSERT_EQ(r.exit_code, 1) << r.err;
  const std::string log = f.read("cap/cd.log");
  const size_t six = log.find(" play 6 "), seven = log.find(" play 7 ");
  ASSERT_NE(six, std::string::npos) << log;
  ASSERT_NE(seven, std::string::npos) << log;
  EXPECT_LT(six, seven);
}

TEST(StageThreeProgram, TheCaveItsEnemiesAndTheShip) {
  test::GameFolder f;
  const Words snaps = {"--snap", "8000:" + f.file("a.png")};
  ASSERT_EQ(run(f, "stage3-keys.ovp", "300 tap F7\n9000 tap Esc\n", snaps).exit_code, 0);
  const test::Colours colours(f.read("vorlask3.cpt"));
  const pc::Picture p = test::read_png(f.file("a.png"));
  ASSERT_EQ(p.width, 320);
  EXPECT_TRUE(colours.shows(p, 0, 10, 80, 111)) << "a ceiling";
  EXPECT_TRUE(colours.shows(p, 130, 142, 80, 111)) << "a floor";
  EXPECT_TRUE(colours.shows(p, 40, 100, 128, 159)) << "the open cave";
  EXPECT_TRUE(colours.shows(p, 0, 142, 16, 31)) << "the ship";
  EXPECT_TRUE(colours.shows(p, 0, 142, 160, 254)) << "an enemy";
}

}  // namespace
