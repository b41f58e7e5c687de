// The stage 2 programs run whole through pcrun, headless in virtual time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/colours.h"
#include "support/png_reader.h"
#include "support/run.h"
#include "support/stage_runs.h"

namespace {

using Words = std::vector<std::string>;

// The program's own arguments: the stage, the sound card, the music source and whether to
// continue. Other tests put SOUNDBLASTER, CD, MIDI or CONTINUE in these places.
const Words kPlain = {"STAGE2", "NONE", "NONE", "NOTCONT"};

// Extra holds options for pcrun itself, such as --snap or --capture, while words go to the program
// being run.
test::RunResult run(const test::GameFolder& f, const std::string& program, const std::string& keys, Words extra,
                    const Words& words = kPlain) {
  return test::RunStage(f, program, keys, extra, words);
}

// The sweeping clear run with keys of a test's own from 1 s on.
std::string clear_run_keys(const std::string& more = "") {
  // The new lines go in before the first "1000 " of the sweeping run's keys, so that text must
  // occur there, or insert throws. Each added line has to end in a newline of its own, or it would
  // run into the key line that follows.
  std::string keys = test::SweepingClearRunKeys();
  return keys.insert(keys.find("1000 "), more);
}

// The clock of cd.log's first "play" of the track, or -1.
long long first_play(const std::string& log, int track) {
  std::istringstream cd(log);
  for (std::string line; std::getline(cd, line);) {
    std::istringstream words(line);
    long long clocks = 0;
    std::string op;
    int t = 0;
    // The chain stops at the first part that fails, so a track number is read only after "play",
    // and lines with other operations or too few fields are passed over. Since a clock may be 0,
    // "not found" has to be -1.
    if (words >> clocks >> op && op == "play" && words >> t && t == track) return clocks;
  }
  return -1;
}

// A run with the game's disc and its map on drive C.
test::RunResult cd_run(const test::GameFolder& f, const std::string& more_keys) {
  // The CD runs work from drive C: the map is copied there beforehand, and the state file is later
  // looked for in the same folder rather than beside the program. The --capture option produces
  // the cd.log the caller reads.
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage2-3.map"), f.file("drive-c/vorlask/stage2-3.map"));
  const Words drive = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", f.file("drive-c"),
                       "--capture", f.file("cap")};
  return run(f, "stage2.ovp", clear_run_keys(more_keys), drive, {"STAGE2", "NONE", "CD", "NOTCONT"});
}

// Exit code 1 stands for a cleared stage, against 2 for a lost ship and 0 for quitting. Each run
// gets a fresh folder, so the second cannot start from the first one's state file. The score is
// the little-endian number at byte 12, and 32768 is what the core alone gives.
TEST(StageTwoProgram, TheClearRunEndsWithTheCoresScoreTheSameEveryTime) {
  std::string states[2];
  for (std::string& state : states) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage2.ovp", clear_run_keys(), {});
    ASSERT_EQ(r.exit_code, 1) << r.err;
    state = f.read("vorlask.stt");
    ASSERT_EQ(state.size(), 60u);
    EXPECT_GE(test::Le32(state, 12), 32768);
  }
  EXPECT_EQ(states[0], states[1]);
}

TEST(StageTwoProgram, TheCdPlaysTrack4ThenTrack5AndHBringsTheBossSooner) {
  long long boss[2] = {};
  for (int h = 0; h < 2; ++h) {
    test::GameFolder f;
    const test::RunResult r = cd_run(f, h ? "1000 tap H\n" : "");
    ASSERT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(f.exists("drive-c/vorlask/vorlask.stt"));
    const std::string log = f.read("cap/cd.log");
    EXPECT_GE(first_play(log, 4), 0) << log;
    boss[h] = first_play(log, 5);
    // Needed before the comparison below: a track that was not played gives -1, which would pass
    // as a very early boss.
    ASSERT_GT(boss[h], 0) << log;
  }
  // Says that H brings the boss in less than two thirds of the time, without dividing: for 600 and
  // 390 clocks, 390 * 3 = 1170 is below 600 * 2 = 1200.
  EXPECT_LT(boss[1] * 3, boss[0] * 2);
}

// With no keys at all the ship is lost, which ends with code 2 and, unlike quitting with Esc,
// still writes the full 60 bytes of state.
TEST(StageTwoProgram, AnIdleShipIsLostInTheSecondBuild) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage2b.ovp", "", {});
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(f.read("vorlask.stt").size(), 60u);
}

TEST(StageTwoProgram, EscQuitsWithoutAStateFile) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage2.ovp", "3000 tap Esc\n", {});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageTwoProgram, AnotherFirstWordEndsItBeforeTheModeIsSet) {
  // The empty list covers a start with no arguments, which must end in the same way as a wrong
  // stage name.
  for (const Words& words : {Words{"STAGE5", "NONE", "NONE", "NOTCONT"}, Words{}}) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage2.ovp", "", {"--capture", f.file("cap")}, words);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_FALSE(f.exists("cap/mode.log"));
    EXPECT_FALSE(f.exists("vorlask.stt"));
  }
}

TEST(StageTwoProgram, AMissingFileIsNamedAndEndsTheProgram) {
  for (const char* name : {"map2.qva", "stage2-3.map", "stage201.qva"}) {
    test::GameFolder f;
    std::remove(f.file(name).c_str());
    const test::RunResult r = run(f, "stage2.ovp", "", {}, kPlain);
    // Quitting with Esc gives the same code, so only the file's name in the error text tells the
    // two apart.
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    EXPECT_FALSE(f.exists("vorlask.stt")) << name;
  }
}

TEST(StageTwoProgram, RockAboveAndBelowSkyWithStarsTheShipAndEnemiesTheSameEachRun) {
  std::string first[2];
  for (int runs = 0; runs < 2; ++runs) {
    test::GameFolder f;
    const Words snaps = {"--snap", "5000:" + f.file("a.png"), "--snap", "20000:" + f.file("b.png")};
    // Esc comes a second after the last picture at 20000 ms, so both are taken while the stage is
    // still running.
    ASSERT_EQ(run(f, "stage2.ovp", "300 tap F7\n21000 tap Esc\n", snaps).exit_code, 0);
    const test::Colours colours(f.read("vorlask2.cpt"));
    for (const char* snap : {"a.png", "b.png"}) {
      const pc::Picture p = test::read_png(f.file(snap));
      ASSERT_EQ(p.width, 320) << snap;
      // The first pair of numbers is a range of rows, the second a range of palette entries taken
      // from vorlask2.cpt. Ceiling and floor share the entries 64 to 111 and differ only in the
      // rows searched.
      EXPECT_TRUE(colours.shows(p, 0, 30, 64, 111)) << snap << ": a ceiling";
      EXPECT_TRUE(colours.shows(p, 110, 142, 64, 111)) << snap << ": a floor";
      EXPECT_TRUE(colours.shows(p, 30, 110, 112, 112)) << snap << ": sky between";
      EXPECT_TRUE(colours.shows(p, 0, 142, 118, 127)) << snap << ": stars";
      EXPECT_TRUE(colours.shows(p, 0, 142, 16, 31)) << snap << ": the ship";
      EXPECT_TRUE(colours.shows(p, 90, 142, 160, 254)) << snap << ": an enemy on the floor";
    }
    first[runs] = f.read("a.png") + f.read("b.png");
  }
  EXPECT_EQ(first[0], first[1]);
}

TEST(StageTwoProgram, TheLaunchersDartSoundAndTheBossSongPlay) {
  test::GameFolder f;
  const test::RunResult r =
      run(f, "stage2.ovp", clear_run_keys(), {"--capture", f.file("cap")}, {"STAGE2", "SOUNDBLASTER", "MIDI", "NOTCONT"});
  ASSERT_EQ(r.exit_code, 1) << r.err;
  // The dart sound's samples stand in the card's output.
  const std::string wav = f.read("cap/effects-1.wav");
  const std::string fire = f.read("b2fire.wvz");
  // Makes sure that the piece cut out below, bytes 100 to 163, is whole. A shorter or empty piece
  // would be found far too easily.
  ASSERT_GT(fire.size(), 200u);
  EXPECT_NE(wav.find(fire.substr(100, 64)), std::string::npos);
  // The song starts over (all notes off on channel 1) at its own length, and
  // once more where the boss song takes over.
  std::istringstream midi(f.read("cap/midi.log"));
  std::vector<std::pair<long long, std::string>> bytes;
  for (std::string clocks, byte; midi >> clocks >> byte;) bytes.emplace_back(std::stoll(clocks), byte);
  std::vector<long long> starts;
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    // B0 7B is controller 123 on channel 1, all notes off. The log has one byte to a line, so the
    // pair must be matched over two neighbouring entries, and the clock of the first counts as the
    // start.
    if (bytes[i].second == "B0" && bytes[i + 1].second == "7B") starts.push_back(bytes[i].first);
  }
  std::set<long long> lengths;
  // Dividing drops small differences in timing: gaps of 5,010,000 and 5,090,000 clocks both become
  // 50. Two different lengths need at least three starts.
  for (size_t i = 1; i < starts.size(); ++i) lengths.insert((starts[i] - starts[i - 1]) / 100000);
  EXPECT_GE(lengths.size(), 2u) << "the stage song and the boss song";
}

TEST(StageTwoProgram, ContinueResumesAtTheLastMarkerAndKeepsTheScore) {
  test::GameFolder f;
  f.write("vorlask.stt", test::StateFile(6000, 77777, 0));
  const Words snap = {"--snap", "1000:" + f.file("s.png")};
  const test::RunResult r = run(f, "stage2.ovp", "2000 tap Esc\n", snap, {"STAGE2", "NONE", "NONE", "CONTINUE"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const test::Colours colours(f.read("vorlask2.cpt"));
  const pc::Picture p = test::read_png(f.file("s.png"));
  ASSERT_EQ(p.width, 320);
  EXPECT_TRUE(colours.shows(p, 0, 142, 16, 31)) << "a fresh ship";
  // Written afresh so that the second build starts from the same position and score, whatever the
  // first run did with the file.
  f.write("vorlask.stt", test::StateFile(6000, 77777, 0));
  ASSERT_EQ(run(f, "stage2b.ovp", "", {}, {"STAGE2", "NONE", "NONE", "CONTINUE"}).exit_code, 2);
  EXPECT_GE(test::Le32(f.read("vorlask.stt"), 12), 77777);
}

}  // namespace
