// The stage 4 programs run whole through pcrun, headless in virtual time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstddef>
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

// Default command words. Tests of sound, CD music or a continued start pass their own four, and
// one test passes none at all.
const Words kPlain = {"STAGE4", "NONE", "NONE", "NOTCONT"};

// `extra` holds options for pcrun itself, such as --snap and --capture, while `words` are what the
// stage program receives. Swapping the two would still compile, as both are lists of strings.
test::RunResult run(const test::GameFolder& f, const std::string& program, const std::string& keys, Words extra,
                    const Words& words = kPlain) {
  return test::RunStage(f, program, keys, extra, words);
}

// The tracks cd.log plays, in order.
std::vector<int> tracks_played(const std::string& log) {
  std::istringstream cd(log);
  std::vector<int> tracks;
  for (std::string line; std::getline(cd, line);) {
    std::istringstream words(line);
    std::string clocks, op;
    int track = 0;
    // The track number is part of the condition, so a play line without a readable number adds
    // nothing. `track` is declared inside the loop and cannot carry over from an earlier line.
    if (words >> clocks >> op && op == "play" && words >> track) tracks.push_back(track);
  }
  return tracks;
}

// Both runs start in a new folder, so no state file is carried from one to the other. Comparing
// all 60 bytes catches a difference in any saved word, not just in the score. Exit code 1 stands
// for a cleared stage here, against 2 for a lost one and 0 for a quit.
TEST(StageFourProgram, TheClearRunEndsWithTheBossesScoreTheSameEveryTime) {
  std::string states[2];
  for (std::string& state : states) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage4b.ovp", test::SweepingClearRunKeys(), {});
    ASSERT_EQ(r.exit_code, 1) << r.err;
    state = f.read("vorlask.stt");
    ASSERT_EQ(state.size(), 60u);
    // The score is the 32-bit word at offset 12, the same word the continued run checks for its
    // saved 77777.
    EXPECT_GE(test::Le32(state, 12), 32131);
  }
  EXPECT_EQ(states[0], states[1]);
}

// An empty key script leaves the ship unsteered. A lost stage still writes its state file, which
// is what a continued start reads.
TEST(StageFourProgram, AnIdleShipIsLost) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage4.ovp", "", {});
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(f.read("vorlask.stt").size(), 60u);
}

TEST(StageFourProgram, EscQuitsWithoutAStateFile) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage4.ovp", "3000 tap Esc\n", {});
  // Exit code 0 is also what a failed start returns, so the empty error text is needed to tell
  // this quit from a start that stopped over a missing file.
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

// The cases are a wrong first word and no words at all. The run is captured so that a mode change
// would show up as cap/mode.log.
TEST(StageFourProgram, AnotherFirstWordEndsItBeforeTheModeIsSet) {
  for (const Words& words : {Words{"STAGE5", "NONE", "NONE", "NOTCONT"}, Words{}}) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage4.ovp", "", {"--capture", f.file("cap")}, words);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_FALSE(f.exists("cap/mode.log"));
    EXPECT_FALSE(f.exists("vorlask.stt"));
  }
}

TEST(StageFourProgram, AMissingFileIsNamedAndEndsTheProgram) {
  for (const char* name : {"stage4-3.map", "stage401.qva"}) {
    test::GameFolder f;
    // The folder is new on each pass, so just one file is missing at a time and the error text can
    // be tied to it.
    std::remove(f.file(name).c_str());
    const test::RunResult r = run(f, "stage4.ovp", "", {}, kPlain);
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    EXPECT_FALSE(f.exists("vorlask.stt")) << name;
  }
}

// The word CD is given without pcrun's --cd option, so the program finds no drive. The track test
// below supplies one.
TEST(StageFourProgram, CdMusicWithoutADriveEndsAtOnce) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage4.ovp", "", {"--capture", f.file("cap")}, {"STAGE4", "NONE", "CD", "NOTCONT"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(f.exists("cap/mode.log"));
}

TEST(StageFourProgram, NoExpandedMemoryEndsIt) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage4.ovp", "", {"--ems-pages", "none"}, kPlain);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageFourProgram, OpenSpaceShowsStarsTheShipAndEnemiesTheSameEachRun) {
  std::string first[2];
  for (int runs = 0; runs < 2; ++runs) {
    test::GameFolder f;
    const Words snaps = {"--snap", "5000:" + f.file("a.png"), "--snap", "30000:" + f.file("b.png")};
    // Esc comes at 31000, after the second snapshot at 30000. An earlier tap would end the run
    // before b.png could be taken.
    ASSERT_EQ(run(f, "stage4.ovp", "31000 tap Esc\n", snaps).exit_code, 0);
    const test::Colours colours(f.read("vorlask4.cpt"));
    for (const char* snap : {"a.png", "b.png"}) {
      const pc::Picture p = test::read_png(f.file(snap));
      ASSERT_EQ(p.width, 320) << snap;
      // The numbers are first and last row, then first and last colour. Rows 0 to 142 are the play
      // area, and the cockpit is looked for from row 144 down, so its colours cannot satisfy a
      // check meant for the ship or an enemy.
      EXPECT_FALSE(colours.shows(p, 0, 142, 64, 111)) << snap << ": no terrain";
      EXPECT_TRUE(colours.shows(p, 0, 142, 16, 31)) << snap << ": the ship";
      EXPECT_TRUE(colours.shows(p, 0, 142, 160, 254)) << snap << ": an enemy";
      int shades = 0;
      // Colours are probed one by one because a single query for 120 to 127 would be met by one
      // shade. Each shade found adds 1, so a picture with 121, 123 and 126 gives 3 and passes.
      for (int c = 120; c <= 127; ++c) shades += colours.shows(p, 0, 142, c, c);
      EXPECT_GE(shades, 3) << snap << ": stars in several shades";
      EXPECT_TRUE(colours.shows(p, 144, 199, 2, 2)) << snap << ": the cockpit";
      EXPECT_TRUE(colours.shows(p, 154, 156, 9, 9)) << snap << ": the energy bar";
    }
    first[runs] = f.read("a.png") + f.read("b.png");
  }
  EXPECT_EQ(first[0], first[1]);
}

TEST(StageFourProgram, TheBossBringsItsSongAndItsLaserSounds) {
  test::GameFolder f;
  const test::RunResult r =
      run(f, "stage4b.ovp", test::SweepingClearRunKeys(), {"--capture", f.file("cap")}, {"STAGE4", "SOUNDBLASTER", "MIDI", "NOTCONT"});
  ASSERT_EQ(r.exit_code, 1) << r.err;
  // Channel 1's programs as the songs set them: the boss's song comes last,
  // with instruments the stage's songs never chose.
  std::istringstream midi(f.read("cap/midi.log"));
  std::vector<std::string> programs;
  std::string previous;
  // `previous` is updated after the loop body, so the body still sees the byte before the current
  // one. C0 is MIDI's program change on channel 1, and the byte after it is the program: B0 07 C0
  // 1E adds 1E.
  for (std::string clocks, byte; midi >> clocks >> byte; previous = byte) {
    if (previous == "C0") programs.push_back(byte);
  }
  // At least two programs are required before back() is used, which is undefined on an empty
  // vector.
  ASSERT_GE(programs.size(), 2u);
  // Walks back over the closing run of equal programs. For 05 1E 30 30, `boss` goes from 4 to 2
  // and `before` holds 05 and 1E. If one program filled the whole list, `boss` would reach 0 and
  // the check below would fail.
  size_t boss = programs.size();
  while (boss > 0 && programs[boss - 1] == programs.back()) --boss;
  const std::set<std::string> before(programs.begin(), programs.begin() + static_cast<std::ptrdiff_t>(boss));
  EXPECT_GT(boss, 0u);
  EXPECT_EQ(before.count(programs.back()), 0u) << programs.back();
  const std::string wav = f.read("cap/effects-1.wav");
  // A plain WAV header takes 44 bytes, so a file holding no samples would fail; at least 1000
  // bytes of sound must follow.
  EXPECT_GT(wav.size(), 44u + 1000u) << "effects played";
}

TEST(StageFourProgram, CdMusicPlaysTrack8ThenTheBossesTrack9) {
  test::GameFolder f;
  // The directories come first because copy_file does not create missing parents.
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage4-3.map"), f.file("drive-c/vorlask/stage4-3.map"));
  const Words drive = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", f.file("drive-c"),
                       "--capture", f.file("cap")};
  const test::RunResult r = run(f, "stage4b.ovp", test::SweepingClearRunKeys(), drive, {"STAGE4", "NONE", "CD", "NOTCONT"});
  ASSERT_EQ(r.exit_code, 1) << r.err;
  EXPECT_TRUE(f.exists("drive-c/vorlask/vorlask.stt"));
  const std::vector<int> tracks = tracks_played(f.read("cap/cd.log"));
  ASSERT_FALSE(tracks.empty());
  // Just the first and last tracks are compared, so a track may be started again in between
  // without failing the test.
  EXPECT_EQ(tracks.front(), 8);
  EXPECT_EQ(tracks.back(), 9);
}

TEST(StageFourProgram, ContinueResumesAtTheLastMarkerWithAFreshShipAndTheScore) {
  test::GameFolder f;
  // A lost stage's state: far into the script, the ship dead.
  f.write("vorlask.stt", test::StateFile(6000, 77777, 0));
  const Words snap = {"--snap", "1000:" + f.file("s.png")};
  // The snapshot at 1000 precedes Esc at 2000, so the picture shows the resumed stage while it is
  // still running.
  const test::RunResult r = run(f, "stage4.ovp", "2000 tap Esc\n", snap, {"STAGE4", "NONE", "NONE", "CONTINUE"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const test::Colours colours(f.read("vorlask4.cpt"));
  const pc::Picture p = test::read_png(f.file("s.png"));
  ASSERT_EQ(p.width, 320);
  EXPECT_TRUE(colours.shows(p, 0, 142, 16, 31)) << "a fresh ship";
  // Lost right away, the stage keeps the saved score.
  f.write("vorlask.stt", test::StateFile(6000, 77777, 0));
  ASSERT_EQ(run(f, "stage4.ovp", "", {}, {"STAGE4", "NONE", "NONE", "CONTINUE"}).exit_code, 2);
  EXPECT_GE(test::Le32(f.read("vorlask.stt"), 12), 77777);
}

}  // namespace

namespace {

// Stage 4's Put through the tests' drawing program: three-row sprites in a
// colour of their entry (160 + entry), centred on row 50, draw rows 49 and 50.
TEST(StageFourPut, AShorterFrameShownAtItsRowsSizeDrawsOnlyItsOwnRows) {
  test::GameFolder folder;
  // Entry 12 x 7 + 1 of the jet: two rows in colour 185 (160 + 85 % 60), one drawn.
  const test::RunResult r =
      folder.pcrun({"--virtual", "--headless", "stage4_put", "7", "0", "160", "50", "0", "0", "short"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // A line of output is a colour, its first row and its last row. A full sprite would report 49
  // 50; here row 50 alone is drawn.
  EXPECT_EQ(r.out, "185 50 50\n");
}

TEST(StageFourPut, ACloakedPhantomBendsThePictureAndFlashesAsASilhouette) {
  struct Case {
    const char* kind;
    const char* mode;
    const char* w5;
    const char* w6;
    const char* rows;
  };
  // The first sprite of a kind is entry 12 x kind, so kind 6 starts at entry 72 and gets colour
  // 160 + 72 % 60 = 172. Kind 0 is drawn as three slices from entries 0, 1 and 2, hence three
  // lines. A hit turns every drawn pixel to 240, which merges those three lines into one.
  const Case cases[] = {
      {"6", "0", "0", "0", "172 49 50\n"},  // visible: its own colours
      {"6", "0", "1", "0", ""},             // cloaked over empty space: nothing of its own
      {"6", "0", "1", "1", "172 49 50\n"},  // the frame its change ends
      {"6", "1", "1", "0", "240 49 50\n"},  // hit while cloaked
      {"0", "0", "0", "0", "160 49 50\n161 49 50\n162 49 50\n"},
      {"0", "1", "0", "0", "240 49 50\n"},
  };
  test::GameFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + c.kind + " mode " + c.mode + " w5 " + c.w5 + " w6 " + c.w6);
    const test::RunResult r =
        folder.pcrun({"--virtual", "--headless", "stage4_put", c.kind, c.mode, "160", "50", c.w5, c.w6});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, c.rows);
  }
}

}  // namespace
