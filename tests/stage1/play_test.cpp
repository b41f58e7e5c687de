// Stage 1 played through in virtual time: the clear run, a recording and its
// replays, and the title's demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/png_reader.h"
#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

// Each call overwrites keys.txt in the game folder, then builds one command line: fixed runner
// options, the caller's options, the program, and last the words handed to that program. A test
// that calls this several times on one folder lets a later run see the files an earlier one left,
// which the replay tests rely on.
test::RunResult run(const test::GameFolder& f, const std::string& program, const std::string& keys,
                    const Words& options, const Words& words, int limit_ms = 900000) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--limit-ms", std::to_string(limit_ms), "--keys", f.file("keys.txt")};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(program);
  args.insert(args.end(), words.begin(), words.end());
  return f.pcrun(args);
}

// The first word picks the mode. In the tests below "1" records into mdemo2.dmo, "2" replays that
// file and "0" is plain play. The other three words keep song and effects off and ask for no
// continued start.
Words mode(const char* m) { return {m, "NONE", "NONE", "NOTCONT"}; }

// Reads the score as a little-endian 32-bit number from bytes 12 to 15, highest byte first. Bytes
// 58 34 00 00 (hex) give 3458 hex, or 13400. The cast to uint8_t stops a byte of 80 hex or more
// from being sign-extended into the higher bits. The state must hold at least 16 bytes, so check
// its size first.
int32_t score(const std::string& state) {
  uint32_t v = 0;
  for (int i = 15; i >= 12; --i) v = v << 8 | static_cast<uint8_t>(state[static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

// Fire held, sweeps up and down, now and then right and left, a weapon step
// each way and the energy command (Ctrl with Up, Down, Down) four times.
std::string real_play() {
  std::vector<std::pair<int, std::string>> keys = {{500, "down Alt"}, {12100, "tap PgDn"}, {15100, "tap PgUp"}};
  // Up is held from t to t + 900 and Down from t + 1500 to t + 2400, so the two sweeps do not
  // overlap and both end before the next round at t + 4000.
  for (int t = 1000; t < 70000; t += 4000) {
    keys.insert(keys.end(), {{t, "down Up"}, {t + 900, "up Up"}, {t + 1500, "down Down"}, {t + 2400, "up Down"}});
    // True in every second round: t = 1000, 9000, 17000 and so on, but not 5000. The sideways
    // moves fill the gap after Down is let go.
    if (t % 8000 == 1000) {
      keys.insert(keys.end(),
                  {{t + 2600, "down Right"}, {t + 3000, "up Right"}, {t + 3200, "down Left"}, {t + 3600, "up Left"}});
    }
  }
  for (int c : {20000, 32000, 44000, 54000}) {
    keys.insert(
        keys.end(),
        {{c, "down Ctrl"}, {c + 200, "tap Up"}, {c + 350, "tap Down"}, {c + 500, "tap Down"}, {c + 800, "up Ctrl"}});
  }
  // The lists above were appended out of time order. The sort has to be stable because times can
  // tie: at 54500 the sweep's "down Down" (53000 + 1500) meets the command's "tap Down" (54000 +
  // 500), and the sweep's must stay first for the key file to be the same everywhere.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::ostringstream k;
  for (const auto& [t, what] : keys) k << t << " " << what << "\n";
  return k.str();
}

// Builds option pairs such as --snap 5000:<folder>/rec5000.png. The tag keeps the pictures of
// different runs in one folder apart, and the four times must match the loop that compares them.
std::vector<std::string> snaps(const test::GameFolder& f, const std::string& tag) {
  std::vector<std::string> s;
  for (int at : {5000, 10000, 20000, 40000}) {
    s.push_back("--snap");
    s.push_back(std::to_string(at) + ":" + f.file(tag + std::to_string(at) + ".png"));
  }
  return s;
}

// Picture rows in which a recording and its replay are expected to differ. Both ranges include
// their ends, so they cover 25 and 21 rows.
bool banner_row(int y) { return (y >= 18 && y <= 42) || (y >= 114 && y <= 134); }

TEST(StageOnePlay, FireHeldWithTheShipKeptWholeClearsTheStageAndTheBossSwitchesTheMusic) {
  test::GameFolder f;
  const std::string keys = "100 tap F7\n200 down Alt\n";
  const test::RunResult plain =
      run(f, "stage1-keys.ovp", keys, {"--snap", "100000:" + f.file("a.png"), "--capture", f.file("midi")},
          {"0", "SOUNDBLASTER", "MIDI", "NOTCONT"});
  // The exit codes tell the endings apart: 1 for a cleared stage, 2 for a game over, 0 for
  // quitting or a demo's end, and 124 when the time limit stops the run.
  ASSERT_EQ(plain.exit_code, 1) << plain.err;
  // The stage song's first instrument, then the boss song's.
  std::istringstream midi(f.read("midi/midi.log"));
  std::vector<std::string> first_parts;
  // The log is read as pairs of clock and byte. C0 is MIDI's program change on the first channel,
  // so the byte of the next pair is the instrument. Repeats in a row are dropped, so two entries
  // mean one change of instrument, however often each was sent.
  for (std::string clocks, byte; midi >> clocks >> byte;) {
    if (byte != "C0" || !(midi >> clocks >> byte)) continue;
    if (first_parts.empty() || first_parts.back() != byte) first_parts.push_back(byte);
  }
  ASSERT_EQ(first_parts.size(), 2u);
  // A plain WAV header takes 44 bytes, so this asks for more than 1000 bytes of sound behind it.
  EXPECT_GT(f.read("midi/effects-1.wav").size(), 44u + 1000u);
  const std::string state = f.read("vorlask.stt");
  ASSERT_EQ(state.size(), 60u);
  EXPECT_GE(score(state), 13400);
  // With --drive-c the game works in drive-c/vorlask: the map is put there before the run and the
  // state file is read back from there. The first run's own state file stays untouched beside it.
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage1-3.map"), f.file("drive-c/vorlask/stage1-3.map"));
  const Words cd = {"--cd",      std::string(VORLASK_GAME_DIR) + "/disc",
                    "--drive-c", f.file("drive-c"),
                    "--capture", f.file("cap"),
                    "--snap",    "100000:" + f.file("b.png")};
  ASSERT_EQ(run(f, "stage1-keys.ovp", keys, cd, {"0", "NONE", "CD", "NOTCONT"}).exit_code, 1);
  EXPECT_EQ(f.read("drive-c/vorlask/vorlask.stt"), state);  // the same game again
  EXPECT_EQ(f.read("a.png"), f.read("b.png"));
  std::istringstream log(f.read("cap/cd.log"));
  std::vector<int> tracks;
  for (std::string line; std::getline(log, line);) {
    std::istringstream words(line);
    std::string clocks, op;
    int track = 0;
    // Track 0 is left out and a track started again counts once, so plays of 2, 2, 3 give {2, 3}:
    // the stage's track, then the boss's.
    if (words >> clocks >> op >> track && op == "play" && track != 0 && (tracks.empty() || tracks.back() != track)) {
      tracks.push_back(track);
    }
  }
  EXPECT_EQ(tracks, (std::vector<int>{2, 3}));
}

TEST(StageOnePlay, ARecordingReplaysToTheSameGameOver) {
  test::GameFolder f;
  const test::RunResult rec = run(f, "stage1.ovp", real_play(), snaps(f, "rec"), mode("1"));
  ASSERT_EQ(rec.exit_code, 2) << rec.err;
  const std::string demo = f.read("mdemo2.dmo");
  ASSERT_EQ(demo.size() % 16, 0u);
  // A frame is 16 bytes in the recording, and 60000 / 49 gives 1224 frames in whole numbers.
  EXPECT_GT(demo.size() / 16, 60u * 1000 / 49);  // over a minute of frames
  const std::string state = f.read("vorlask.stt");
  // Without this the comparison below could pass on the recording run's own file. The replay also
  // gets an empty key list, so its moves can come only from mdemo2.dmo.
  std::filesystem::remove(f.file("vorlask.stt"));
  ASSERT_EQ(run(f, "stage1.ovp", "", snaps(f, "play"), mode("2")).exit_code, 2);
  EXPECT_EQ(f.read("vorlask.stt"), state);
  for (int at : {5000, 10000, 20000, 40000}) {
    const pc::Picture a = test::read_png(f.file("rec" + std::to_string(at) + ".png"));
    const pc::Picture b = test::read_png(f.file("play" + std::to_string(at) + ".png"));
    ASSERT_EQ(a.width, 320);
    ASSERT_EQ(b.width, 320);
    int outside = 0, inside = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        // Three bytes a pixel, row by row: x = 10, y = 2 starts at 3 * 650 = 1950. The index holds
        // only for a width of 320, hence the checks above.
        const size_t i = static_cast<size_t>(3 * (y * 320 + x));
        const bool same = a.rgb[i] == b.rgb[i] && a.rgb[i + 1] == b.rgb[i + 1] && a.rgb[i + 2] == b.rgb[i + 2];
        (banner_row(y) ? inside : outside) += !same;
      }
    }
    // The game itself has to match to the pixel, while the banner rows must differ, which shows
    // that the replay really ran as a demo.
    EXPECT_EQ(outside, 0) << at;
    EXPECT_GT(inside, 100) << at << ": the banner";
  }
  const std::string first = f.read("play40000.png");
  ASSERT_EQ(run(f, "stage1.ovp", "", snaps(f, "again"), mode("2")).exit_code, 2);
  // Two replays are compared as whole files, banner included, so the banner too must look the same
  // at a given time.
  EXPECT_EQ(f.read("again40000.png"), first);
  EXPECT_EQ(f.read("vorlask.stt"), state);
}

TEST(StageOnePlay, DownHeldIsRecordedInExactlyTheFramesItWasHeld) {
  test::GameFolder f;
  // A frame lasts 7 ticks of a 146 Hz clock, about 48 ms. Down is held for 400 ms, or 8.3 frames,
  // so 8 or 9 frames record it. It starts at 300 ms, which is 6.3 frames in, hence frame 6 or 7.
  ASSERT_EQ(run(f, "stage1.ovp", "300 down Down\n700 up Down\n1500 down Esc\n", {}, mode("1")).exit_code, 0);
  const std::string demo = f.read("mdemo2.dmo");
  std::vector<size_t> held;
  for (size_t k = 0; k < demo.size() / 16; ++k) {
    // Byte 1 of each 16-byte frame is the Down key.
    if (demo[16 * k + 1] != 0) held.push_back(k);
  }
  // This has to be an ASSERT: front() and back() below are undefined on an empty list.
  ASSERT_GE(held.size(), 8u);
  EXPECT_LE(held.size(), 9u);
  EXPECT_EQ(held.back() - held.front() + 1, held.size());  // one stretch
  EXPECT_GE(held.front(), 6u);
  EXPECT_LE(held.front(), 7u);
  for (char c : demo) EXPECT_TRUE(c == 0 || c == 1);
}

TEST(StageOnePlay, TheTitlesDemoPlaysToItsEndAndDiffersFromIdlePlay) {
  test::GameFolder f;
  const std::string demo = f.read("mdemo2.dmo");
  ASSERT_EQ(demo.size() % 16, 0u);
  const int frames = static_cast<int>(demo.size() / 16);
  // 1460 frames, for example, give 70000 ms. The multiplication comes first to keep the fraction,
  // and fits an int up to about 306000 frames.
  const int end_ms = frames * 7 * 1000 / 146;  // 7 clock ticks a frame
  // The two limits bracket the end: half a second early the demo is still running and the limit
  // stops it, a second late it has ended by itself.
  EXPECT_EQ(run(f, "stage1.ovp", "", {}, mode("2"), end_ms - 500).exit_code, 124);
  ASSERT_EQ(run(f, "stage1.ovp", "", {"--snap", "10000:" + f.file("demo.png")}, mode("2"), end_ms + 1000).exit_code, 0);
  EXPECT_FALSE(f.exists("vorlask.stt"));
  ASSERT_EQ(run(f, "stage1.ovp", "11000 tap Esc\n", {"--snap", "10000:" + f.file("idle.png")}, mode("0")).exit_code, 0);
  EXPECT_NE(f.read("demo.png"), f.read("idle.png"));
}

TEST(StageOnePlay, ALiveKeyEndsTheDemoButTheSecondShipsKeysDoNot) {
  test::GameFolder f;
  // The limit leaves 300 ms after the key. A demo that ignored Space would run into it and return
  // 124 instead of 0.
  EXPECT_EQ(run(f, "stage1.ovp", "5000 tap Space\n", {}, mode("2"), 5300).exit_code, 0);
  EXPECT_EQ(run(f, "stage1.ovp", "5000 down S\n", {}, mode("2"), 8000).exit_code, 124);
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageOnePlay, AnEmptyOrMissingDemoEndsAfterOneFrame) {
  test::GameFolder f;
  f.write("mdemo2.dmo", "");
  // 400 ms is about eight frames, so a demo that went on without data would return 124.
  EXPECT_EQ(run(f, "stage1.ovp", "", {}, mode("2"), 400).exit_code, 0);
  std::filesystem::remove(f.file("mdemo2.dmo"));
  EXPECT_EQ(run(f, "stage1.ovp", "", {}, mode("2"), 400).exit_code, 0);
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

}  // namespace
