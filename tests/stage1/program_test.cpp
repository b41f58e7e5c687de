// stage1.ovp and stage1m.ovp from outside: the mode words, quitting, the idle
// loss, the second build's maps, the CD and the sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/png_reader.h"
#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

// Writes the keys, then puts the caller's options after the default ones and before the program's
// name. What follows the name goes to the program as its words, so an option must not be passed
// among them.
test::RunResult run(const test::GameFolder& f, const std::string& program, const std::string& keys,
                    const Words& options, const Words& words) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--limit-ms", "900000", "--keys", f.file("keys.txt")};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(program);
  args.insert(args.end(), words.begin(), words.end());
  return f.pcrun(args);
}

const Words kPlay = {"0", "NONE", "NONE", "NOTCONT"};

// Lists the tracks in the order they were started, repeats included. A line such as "1200 play 2"
// gives 2. Each line gets its own stream, so one without a number in third place is dropped and
// does not stop the reading of the rest. Track 0 is left out.
std::vector<int> cd_tracks(const std::string& log) {
  std::istringstream cd(log);
  std::vector<int> tracks;
  for (std::string line; std::getline(cd, line);) {
    std::istringstream words(line);
    std::string clocks, op;
    int track = 0;
    if (words >> clocks >> op >> track && op == "play" && track != 0) tracks.push_back(track);
  }
  return tracks;
}

TEST(StageOneProgram, AWordThatIsNoModeEndsAtOnceBeforeTheScreenIsSet) {
  // The modes in use are 0, 1 and 2. The list tries a number just past them, a word and an empty
  // word.
  for (const char* word : {"3", "STAGE1", ""}) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage1.ovp", "", {"--capture", f.file("cap")}, {word, "NONE", "NONE", "NOTCONT"});
    EXPECT_EQ(r.exit_code, 0) << word;
    // The runner writes mode.log when a program sets the screen mode, so its absence shows that
    // the program ended before that.
    EXPECT_FALSE(f.exists("cap/mode.log")) << word;
  }
}

TEST(StageOneProgram, EscQuitsWithoutAStateFileAndARecordingHoldsWholeFrames) {
  for (const char* mode : {"0", "1"}) {
    test::GameFolder f;
    const test::RunResult r = run(f, "stage1.ovp", "3000 down Esc\n", {}, {mode, "NONE", "NONE", "NOTCONT"});
    EXPECT_EQ(r.exit_code, 0) << mode << r.err;
    EXPECT_FALSE(f.exists("vorlask.stt")) << mode;
    // Only mode 1 writes the demo file, so its size is checked for that mode alone.
    if (std::string(mode) == "1") {
      const size_t n = f.read("mdemo2.dmo").size();
      // Three seconds make about 62 frames of 48 ms, and 50 leaves room for the start. The
      // remainder check below catches a frame cut off by Esc.
      EXPECT_GT(n, 16u * 50);
      EXPECT_EQ(n % 16, 0u);
    }
  }
}

TEST(StageOneProgram, AnIdleShipIsLostBeforeTheBoss) {
  test::GameFolder f;
  const test::RunResult r = run(f, "stage1.ovp", "", {"--limit-ms", "120000"}, kPlay);
  // Code 2 means the ship was lost. An idle ship that survived would run into the time limit and
  // return 124.
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(f.read("vorlask.stt").size(), 60u);
}

TEST(StageOneProgram, TheSecondBuildShowsItsOwnMaps) {
  test::GameFolder f;
  ASSERT_EQ(run(f, "stage1.ovp", "6000 tap Esc\n", {"--snap", "5000:" + f.file("a.png")}, kPlay).exit_code, 0);
  ASSERT_EQ(run(f, "stage1m.ovp", "6000 tap Esc\n", {"--snap", "5000:" + f.file("b.png")}, kPlay).exit_code, 0);
  const pc::Picture a = test::read_png(f.file("a.png")), b = test::read_png(f.file("b.png"));
  ASSERT_EQ(a.width, 320);
  ASSERT_EQ(b.width, 320);
  // The second build's cave: its ceiling covers the top row of the play area.
  int differ = 0;
  // Compares the top 144 of the 200 rows, the play area: 138240 of 192000 bytes. It counts colour
  // bytes and not pixels, so more than 3000 stands for more than 1000 differing pixels.
  for (size_t i = 0; i < a.rgb.size() * 144 / 200; ++i) differ += a.rgb[i] != b.rgb[i];
  EXPECT_GT(differ, 3000);
}

TEST(StageOneProgram, CdWithoutADriveEndsTheFirstBuildBeforeTheScreenAndTheSecondAfter) {
  test::GameFolder f;
  const Words cd = {"0", "NONE", "CD", "NOTCONT"};
  // No --cd is given, so the program finds no drive. Each build gets its own capture folder, or
  // the second one's mode.log could not be told from the first one's.
  EXPECT_EQ(run(f, "stage1.ovp", "", {"--capture", f.file("one")}, cd).exit_code, 0);
  EXPECT_FALSE(f.exists("one/mode.log"));
  EXPECT_EQ(run(f, "stage1m.ovp", "", {"--capture", f.file("two")}, cd).exit_code, 0);
  EXPECT_TRUE(f.exists("two/mode.log"));
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageOneProgram, WithTheDiscBothBuildsPlayTrackTwo) {
  test::GameFolder f;
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage1-3.map"), f.file("drive-c/vorlask/stage1-3.map"));
  for (const char* program : {"stage1.ovp", "stage1m.ovp"}) {
    // Both builds share the drive folder, but each has its own capture folder, so cd.log holds one
    // build's tracks.
    const std::string cap = f.file(std::string("cap-") + program);
    const Words options = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", f.file("drive-c"), "--capture",
                           cap};
    const test::RunResult r = run(f, program, "3000 tap Esc\n", options, {"0", "NONE", "CD", "NOTCONT"});
    ASSERT_EQ(r.exit_code, 0) << program << r.err;
    const std::vector<int> tracks = cd_tracks(f.read(std::string("cap-") + program + "/cd.log"));
    // Checked with an ASSERT because tracks[0] below needs at least one entry.
    ASSERT_FALSE(tracks.empty()) << program;
    EXPECT_EQ(tracks[0], 2) << program;
  }
}

// Nothing installs the second build's map in the CD edition's folder: a
// continued start reads the current folder's, as a new one does.
TEST(StageOneProgram, TheSecondBuildContinuedWithTheDiscReadsItsOwnMapHere) {
  test::GameFolder f;
  // The folder is left empty on purpose. If the continued start looked for its map there, the
  // runner's error text would name stage1m3.map.
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  const Words options = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", f.file("drive-c")};
  const test::RunResult r = run(f, "stage1m.ovp", "3000 tap Esc\n", options, {"0", "NONE", "CD", "CONTINUE"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("stage1m3.map"), std::string::npos) << r.err;
}

TEST(StageOneProgram, MidiSongAndEffectsOnceFireIsHeld) {
  test::GameFolder f;
  // Fire is held for a second and a half and let go before Esc, so the effects have time to reach
  // the capture.
  ASSERT_EQ(run(f, "stage1.ovp", "1000 down Alt\n2500 up Alt\n3000 tap Esc\n", {"--capture", f.file("cap")},
                {"0", "SOUNDBLASTER", "MIDI", "NOTCONT"})
                .exit_code,
            0);
  std::istringstream midi(f.read("cap/midi.log"));
  std::set<std::string> status;
  // Gathers every byte of the log, data as well as status. That is enough to find a note on,
  // because MIDI data bytes stay below 80 hex, so a 90 can only be a status byte.
  for (std::string clocks, byte; midi >> clocks >> byte;) status.insert(byte);
  EXPECT_TRUE(status.count("90")) << "note on";
  const std::string wav = f.read("cap/effects-1.wav");
  ASSERT_GT(wav.size(), 44u + 1000u);
  int loud = 0;
  // Skips the 44-byte header. Without the cast a signed char could never exceed C0 hex and the
  // count would stay 0.
  for (size_t i = 44; i < wav.size(); ++i) loud += static_cast<uint8_t>(wav[i]) > 0xC0;
  EXPECT_GT(loud, 10);
}

}  // namespace
