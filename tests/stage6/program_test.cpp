// The stage 6 program run whole through pcrun, headless in virtual time: the
// game's build and the tests' build with the test keys (stage6-keys.ovp).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/colours.h"
#include "support/png_reader.h"
#include "support/run.h"
#include "support/stage_runs.h"

namespace {

using Words = std::vector<std::string>;

const Words kPlain = {"STAGE6", "NONE", "NONE", "NOTCONT"};
const std::string kKeys = std::string(VORLASK_TEST_PROGRAMS) + "/stage6-keys.ovp";

test::RunResult run(const test::GameFolder& f, const std::string& program, const std::string& keys,
                    const Words& extra, const Words& words = kPlain) {
  return test::RunStage(f, program, keys, extra, words);
}

// Columns 160 * side .. 160 * side + 159 of a snapshot.
pc::Picture half(const pc::Picture& p, int side) {
  pc::Picture h;
  h.width = 160;
  h.height = p.height;
  for (int y = 0; y < p.height; ++y) {
    const auto row = p.rgb.begin() + static_cast<std::ptrdiff_t>((y * p.width + 160 * side) * 3);
    h.rgb.insert(h.rgb.end(), row, row + 160 * 3);
  }
  return h;
}

TEST(StageSixProgram, TheClearRunKillsTheBossForAMillionTheSameEveryTime) {
  std::string states[2];
  for (std::string& state : states) {
    test::GameFolder f;
    const test::RunResult r = run(f, kKeys, test::SweepingClearRunKeys(), {});
    ASSERT_EQ(r.exit_code, 1) << r.err;
    state = f.read("vorlask.stt");
    ASSERT_EQ(state.size(), 60u);
    EXPECT_GE(test::Le32(state, 12), 1000000);
  }
  EXPECT_EQ(states[0], states[1]);
}

TEST(StageSixProgram, AnIdleShipIsLost) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage6.ovp", "", {"--limit-ms", "300000"});
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(f.read("vorlask.stt").size(), 60u);
}

TEST(StageSixProgram, EscQuitsWithoutAStateFile) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage6.ovp", "3000 tap Esc\n", {});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageSixProgram, AnotherFirstWordEndsItBeforeTheModeIsSet) {
  for (const Words& words : {Words{"STAGE4", "NONE", "NONE", "NOTCONT"}, Words{}}) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage6.ovp", "", {"--capture", f.file("cap")}, words);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_FALSE(f.exists("cap/mode.log"));
    EXPECT_FALSE(f.exists("vorlask.stt"));
  }
}

TEST(StageSixProgram, AMissingFileIsNamedAndEndsTheProgram) {
  for (const char* name : {"stage6-3.map", "stage601.qva"}) {
    test::GameFolder f;
    std::remove(f.file(name).c_str());
    const test::RunResult r = run(f, "stage6.ovp", "", {}, kPlain);
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    EXPECT_FALSE(f.exists("vorlask.stt")) << name;
  }
}

TEST(StageSixProgram, TheBossPatrolsTheRightHalfWithItsFlameUnderTheCockpitTheSameEachRun) {
  std::string first[2];
  for (std::string& snap : first) {
    test::GameFolder f;
    ASSERT_EQ(run(f, "stage6.ovp", "5500 tap Esc\n", {"--snap", "5000:" + f.file("a.png")}).exit_code, 0);
    const test::Colours colours(f.read("vorlask6.cpt"));
    const pc::Picture p = test::read_png(f.file("a.png"));
    ASSERT_EQ(p.width, 320);
    // The boss's hull (violet) stays in the right half.
    EXPECT_FALSE(colours.shows(half(p, 0), 0, 142, 192, 207)) << "the boss on the left";
    EXPECT_TRUE(colours.shows(p, 0, 142, 192, 207)) << "the boss";
    EXPECT_TRUE(colours.shows(p, 0, 142, 176, 191)) << "its flame and lights";
    EXPECT_FALSE(colours.shows(p, 0, 142, 232, 236)) << "no lightning yet";
    EXPECT_TRUE(colours.shows(p, 144, 199, 2, 2)) << "the cockpit";
    snap = f.read("a.png");
  }
  EXPECT_EQ(first[0], first[1]);
}

TEST(StageSixProgram, TheBossesAttacksSoundThunderTheBigBeamAndTheTracingBeams) {
  test::GameFolder f;
  // The ship kept whole, moved toward the boss at 20 s so that the tracing
  // beams come too.
  const test::RunResult r = run(f, kKeys, "300 down F7\n20000 down Right\n22500 up Right\n40000 tap Esc\n", {"--capture", f.file("cap")},
                                {"STAGE6", "SOUNDBLASTER", "NONE", "NOTCONT"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Each effect's samples stand in the card's output.
  const std::string wav = f.read("cap/effects-1.wav");
  for (const char* effect : {"thunder.wvz", "bigbeame.wvz", "tracebm.wvz"}) {
    const std::string samples = f.read(effect);
    ASSERT_GT(samples.size(), 200u) << effect;
    EXPECT_NE(wav.find(samples.substr(100, 64)), std::string::npos) << effect;
  }
}

TEST(StageSixProgram, CdMusicPlaysTrack12Only) {
  test::GameFolder f;
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage6-3.map"), f.file("drive-c/vorlask/stage6-3.map"));
  const Words drive = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", f.file("drive-c"),
                       "--capture", f.file("cap")};
  const test::RunResult r = run(f, kKeys, test::SweepingClearRunKeys(), drive, {"STAGE6", "NONE", "CD", "NOTCONT"});
  ASSERT_EQ(r.exit_code, 1) << r.err;
  EXPECT_TRUE(f.exists("drive-c/vorlask/vorlask.stt"));
  const std::vector<int> tracks = test::TracksPlayed(f.read("cap/cd.log"));
  ASSERT_FALSE(tracks.empty());
  for (int t : tracks) EXPECT_EQ(t, 12);
}

TEST(StageSixProgram, LightningShowsInThePlayAreaWithinFortySeconds) {
  // Snapshots every 0.25 s, sixteen a run: virtual time plays the same game
  // each run.
  bool seen = false;
  for (int run_no = 0; run_no < 10 && !seen; ++run_no) {
    test::GameFolder f;
    Words snaps;
    for (int i = 0; i < 16; ++i) {
      const int ms = 250 * (16 * run_no + i + 1);
      snaps.insert(snaps.end(), {"--snap", std::to_string(ms) + ":" + f.file(std::to_string(i) + ".png")});
    }
    const int end = 250 * 16 * (run_no + 1) + 100;
    ASSERT_EQ(run(f, kKeys, "300 tap F7\n" + std::to_string(end) + " tap Esc\n", snaps).exit_code, 0);
    const test::Colours colours(f.read("vorlask6.cpt"));
    for (int i = 0; i < 16 && !seen; ++i) {
      seen = colours.shows(test::read_png(f.file(std::to_string(i) + ".png")), 0, 142, 232, 236);
    }
  }
  EXPECT_TRUE(seen);
}

TEST(StageSixProgram, AContinuedStageStartsAtItsBeginningWithAFreshShipAndTheScore) {
  test::GameFolder f;
  f.write("vorlask.stt", test::StateFile(90, 77777, 0));
  const Words snap = {"--snap", "300:" + f.file("s.png")};
  const test::RunResult r = run(f, "stage6.ovp", "1000 tap Esc\n", snap, {"STAGE6", "NONE", "NONE", "CONTINUE"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const test::Colours colours(f.read("vorlask6.cpt"));
  const pc::Picture p = test::read_png(f.file("s.png"));
  ASSERT_EQ(p.width, 320);
  EXPECT_TRUE(colours.shows(p, 0, 142, 16, 31)) << "a fresh ship";
  EXPECT_FALSE(colours.shows(p, 0, 142, 192, 207)) << "the boss still to come";
  // Lost in the end, the stage keeps the saved score.
  f.write("vorlask.stt", test::StateFile(90, 77777, 0));
  ASSERT_EQ(run(f, "stage6.ovp", "", {}, {"STAGE6", "NONE", "NONE", "CONTINUE"}).exit_code, 2);
  EXPECT_GE(test::Le32(f.read("vorlask.stt"), 12), 77777);
}

}  // namespace
