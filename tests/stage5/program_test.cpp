// The stage 5 program run whole through pcrun, headless in virtual time.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state_record.h"
#include "support/colours.h"
#include "support/png_reader.h"
#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

test::RunResult run(const test::GameFolder& f, const std::string& keys, Words extra, Words words) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--limit-ms", "60000", "--keys", f.file("keys.txt")};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back("stage5.ovp");
  args.insert(args.end(), words.begin(), words.end());
  return f.pcrun(args);
}

const Words kPlain = {"STAGE5", "NONE", "NONE", "NOTCONT"};

std::string state_file(int32_t enemy, int32_t score, int16_t energy) {
  SavedState s;
  s.star = 0;
  s.back = 0;
  s.enemy = enemy;
  s.score = score;
  PlayerDefine ship;
  ship.energy = energy;
  ship.weaponmode = 6;
  ship.shotlevel = 2;
  auto words = ShipWords(ship);
  for (int i = 0; i < kShipWords; ++i) s.ship[i] = *words[i];
  const auto bytes = EncodeState(s);
  return std::string(bytes.begin(), bytes.end());
}

int32_t le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return static_cast<int32_t>(v);
}
int16_t le16(const std::string& s, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

TEST(StageFiveProgram, EscQuitsWithoutAStateFile) {
  test::GameFolder f;
  const test::RunResult r = run(f, "3000 tap Esc\n", {}, kPlain);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageFiveProgram, AWrongLaunchWordEndsItBeforeAnythingIsSet) {
  test::GameFolder f;
  const test::RunResult r = run(f, "", {"--capture", f.file("cap")}, {"STAGE4", "NONE", "NONE", "NOTCONT"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(f.exists("cap/mode.log"));
  const test::RunResult none = run(f, "", {"--capture", f.file("cap")}, {});
  EXPECT_EQ(none.exit_code, 0);
  EXPECT_FALSE(f.exists("cap/mode.log"));
}

TEST(StageFiveProgram, AMissingMapIsReportedAndEndsTheProgram) {
  for (const char* map : {"stage5-3.map", "stage5-2.map"}) {
    test::GameFolder f;
    std::remove(f.file(map).c_str());
    const test::RunResult r = run(f, "", {"--capture", f.file("cap")}, kPlain);
    EXPECT_EQ(r.exit_code, 0) << map;
    EXPECT_EQ(r.err, std::string(map) + ": No such file or directory\nis not found!!!: No such file or directory\n");
  }
}

TEST(StageFiveProgram, AMapCutShortEndsTheProgramAsAMissingOneDoes) {
  struct Case {
    const char* map;
    std::string bytes;
  };
  const Case cases[] = {{"stage5-3.map", ""}, {"stage5-1.map", std::string(1, '\0')},
                        {"stage5-2.map", std::string("\x01\x00", 2) + "half"}};
  for (const Case& c : cases) {
    test::GameFolder f;
    f.write(c.map, c.bytes);
    const test::RunResult r = run(f, "", {}, kPlain);
    EXPECT_EQ(r.exit_code, 0) << c.map;
    EXPECT_EQ(r.err, std::string(c.map) + ": No data available\nis not found!!!: No data available\n");
    EXPECT_FALSE(f.exists("vorlask.stt")) << c.map;
  }
}

TEST(StageFiveProgram, AContinueFromPositionsFarPastTheLayersPlaysOn) {
  test::GameFolder f;
  SavedState s = DecodeState(reinterpret_cast<const uint8_t*>(state_file(0, 0, 130).data()));
  s.star = INT32_MAX - 10;
  s.back = INT32_MAX - 100;
  const auto bytes = EncodeState(s);
  f.write("vorlask.stt", std::string(bytes.begin(), bytes.end()));
  const test::RunResult r = run(f, "3000 tap Esc\n", {}, {"STAGE5", "NONE", "NONE", "CONTINUE"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

TEST(StageFiveProgram, NoExpandedMemoryManagerEndsItSilently) {
  test::GameFolder f;
  const test::RunResult r = run(f, "", {"--ems-pages", "none", "--capture", f.file("cap")}, kPlain);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(f.exists("cap/mode.log"));
}

TEST(StageFiveProgram, OnlyTheTestBuildRefillsTheShipWithF7) {
  struct Case {
    const char* program;
    int lit;
  };
  for (Case c : {Case{"stage5b.ovp", 130}, Case{"stage5.ovp", 50}}) {
    test::GameFolder f;
    f.write("vorlask.stt", state_file(0, 0, 50));
    f.write("keys.txt", "500 tap F7\n2500 tap Esc\n");
    const test::RunResult r = f.pcrun({"--virtual", "--headless", "--keys", f.file("keys.txt"), "--snap",
                                       "2000:" + f.file("s.png"), c.program, "STAGE5", "NONE", "NONE", "NOTCONT"});
    ASSERT_EQ(r.exit_code, 0) << c.program << r.err;
    const pc::Picture p = test::read_png(f.file("s.png"));
    ASSERT_EQ(p.width, 320);
    // Energy bar columns (x 106..235) showing the colour of the first, lit one.
    const auto pixel = [&](int x) {
      const size_t at = (155 * 320 + static_cast<size_t>(x)) * 3;
      return std::array<uint8_t, 3>{p.rgb[at], p.rgb[at + 1], p.rgb[at + 2]};
    };
    int lit = 0;
    for (int x = 106; x < 236; ++x) lit += pixel(x) == pixel(106);
    EXPECT_EQ(lit, c.lit) << c.program;
  }
}

TEST(StageFiveProgram, TheBossBarIsFullWhenTheScrollingStopsBeforeTheBossComes) {
  // The distance bar of a normal start, unlit at its right end.
  test::GameFolder normal;
  const std::string snap = "1000:" + normal.file("s.png");
  ASSERT_EQ(run(normal, "2000 tap Esc\n", {"--snap", snap}, kPlain).exit_code, 0);
  // A back layer shorter than the screen stops the scrolling at once; no boss comes.
  test::GameFolder f;
  f.write("stage5-2.map", std::string("\x00\x09", 2) + std::string(9, '\x01'));
  f.write("stage5-3.map", std::string("\x00\x03\x00\x00\x01", 5));
  ASSERT_EQ(run(f, "2000 tap Esc\n", {"--snap", "1000:" + f.file("s.png")}, kPlain).exit_code, 0);
  const pc::Picture a = test::read_png(normal.file("s.png")), b = test::read_png(f.file("s.png"));
  const auto pixel = [](const pc::Picture& p, int x) {
    const size_t at = (182 * 320 + static_cast<size_t>(x)) * 3;
    return std::array<uint8_t, 3>{p.rgb[at], p.rgb[at + 1], p.rgb[at + 2]};
  };
  int lit = 0;
  for (int x = 114; x < 234; ++x) lit += pixel(b, x) != pixel(a, 233);
  EXPECT_EQ(lit, 120);
}

TEST(StageFiveProgram, CdMusicWithoutADriveEndsAtOnce) {
  test::GameFolder f;
  const test::RunResult r = run(f, "", {"--capture", f.file("cap")}, {"STAGE5", "NONE", "CD", "NOTCONT"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(f.exists("cap/mode.log"));
}

TEST(StageFiveProgram, CdMusicPlaysTrack10AndKeepsTheStateInTheInstallFolder) {
  test::GameFolder f;
  // As the installer leaves drive C: the folder with the active enemy maps.
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage5-3.map"), f.file("drive-c/vorlask/stage5-3.map"));
  const Words drive = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", f.file("drive-c"),
                       "--capture", f.file("cap")};
  const test::RunResult r = run(f, "", drive, {"STAGE5", "NONE", "CD", "NOTCONT"});
  ASSERT_EQ(r.exit_code, 2) << r.err;  // the idle ship is lost
  EXPECT_TRUE(f.exists("drive-c/vorlask/vorlask.stt"));
  EXPECT_FALSE(f.exists("vorlask.stt"));
  // The first track played is the stage's.
  std::istringstream cd(f.read("cap/cd.log"));
  int track = 0;
  for (std::string line; track == 0 && std::getline(cd, line);) {
    std::istringstream words(line);
    std::string clocks, op;
    if (words >> clocks >> op && op == "play") words >> track;
  }
  EXPECT_EQ(track, 10);
}

TEST(StageFiveProgram, FiveSecondsInTheScreenShowsTheStageAndTheSameRunRepeats) {
  test::GameFolder f;
  const Words snap = {"--snap", "5000:" + f.file("a.png")};
  ASSERT_EQ(run(f, "6000 tap Esc\n", snap, kPlain).exit_code, 0);
  const pc::Picture a = test::read_png(f.file("a.png"));
  ASSERT_EQ(a.width, 320);
  const test::Colours colours(f.read("vorlask5.cpt"));
  EXPECT_TRUE(colours.shows(a, 0, 142, 80, 111)) << "terrain";
  EXPECT_TRUE(colours.shows(a, 0, 142, 16, 31)) << "the ship";
  EXPECT_TRUE(colours.shows(a, 0, 142, 113, 127)) << "stars";
  EXPECT_TRUE(colours.shows(a, 154, 156, 9, 9)) << "energy bar";
  EXPECT_TRUE(colours.shows(a, 151, 153, 10, 10)) << "part gauge";
  EXPECT_TRUE(colours.shows(a, 162, 167, 8, 8)) << "lamp of weapon mode 3";
  EXPECT_TRUE(colours.shows(a, 144, 199, 2, 2)) << "cockpit";
  const std::string first = f.read("a.png");
  ASSERT_EQ(run(f, "6000 tap Esc\n", snap, kPlain).exit_code, 0);
  EXPECT_EQ(f.read("a.png"), first);
}

TEST(StageFiveProgram, F1PausesTheGameUntilItIsPressedAgain) {
  test::GameFolder f;
  const Words snaps = {"--snap", "1500:" + f.file("a.png"), "--snap", "2500:" + f.file("b.png"),
                       "--snap", "3500:" + f.file("c.png")};
  ASSERT_EQ(run(f, "1000 tap F1\n3000 tap F1\n4000 tap Esc\n", snaps, kPlain).exit_code, 0);
  EXPECT_EQ(f.read("a.png"), f.read("b.png"));
  EXPECT_NE(f.read("b.png"), f.read("c.png"));
}

TEST(StageFiveProgram, MidiSongPlaysAndTheShotSoundsOnceFireIsHeld) {
  test::GameFolder f;
  const Words cap = {"--capture", f.file("quiet")};
  ASSERT_EQ(run(f, "3000 tap Esc\n", cap, {"STAGE5", "SOUNDBLASTER", "MIDI", "NOTCONT"}).exit_code, 0);
  EXPECT_FALSE(f.exists("quiet/effects-1.wav"));
  const Words fire = {"--capture", f.file("fire")};
  ASSERT_EQ(run(f, "1000 down Alt\n2500 up Alt\n3000 tap Esc\n", fire,
                {"STAGE5", "SOUNDBLASTER", "MIDI", "NOTCONT"}).exit_code, 0);
  std::istringstream midi(f.read("fire/midi.log"));
  std::set<std::string> status;
  for (std::string clocks, byte; midi >> clocks >> byte;) status.insert(byte);
  EXPECT_TRUE(status.count("C0")) << "program change";
  EXPECT_TRUE(status.count("90")) << "note on";
  const std::string wav = f.read("fire/effects-1.wav");
  ASSERT_GT(wav.size(), 44u + 1000u);
  int loud = 0;
  for (size_t i = 44; i < wav.size(); ++i) loud += static_cast<uint8_t>(wav[i]) > 0xC0;
  EXPECT_GT(loud, 10);
}

TEST(StageFiveProgram, SecondKindMidiSongsPlayAsMidi) {
  test::GameFolder f;
  ASSERT_EQ(run(f, "2000 tap Esc\n", {"--capture", f.file("cap")}, {"STAGE5", "NONE", "MIDI2", "NOTCONT"}).exit_code, 0);
  std::istringstream midi(f.read("cap/midi.log"));
  std::vector<std::string> bytes;
  for (std::string clocks, byte; midi >> clocks >> byte;) bytes.push_back(byte);
  // The ".cvz" songs' parts start on channel 2, where the MT-32-compatible module listens.
  bool channel_one = false, channel_four = false;
  for (const std::string& b : bytes) {
    channel_one |= b == "C0";
    channel_four |= b == "C3";
  }
  EXPECT_FALSE(channel_one);
  EXPECT_TRUE(channel_four);
}

TEST(StageFiveProgram, FmSongWritesTheChip) {
  // The music word wins over "NoMUSIC" in the effects place.
  for (const char* effects : {"NONE", "NoMUSIC"}) {
    test::GameFolder f;
    ASSERT_EQ(run(f, "3000 tap Esc\n", {"--capture", f.file("cap")}, {"STAGE5", effects, "ADLIB", "NOTCONT"}).exit_code, 0);
    std::istringstream fm(f.read("cap/fm.log"));
    int key_on = 0;
    std::array<int, 256> regs{};
    // Channel 8's and 7's block and F-number when the first cymbal or hi-hat
    // sounds (the song opens with a cymbal): the tom-tom's and the snare's
    // starting pitches, notes 24 and 31.
    std::array<int, 2> at_first_cymbal = {-1, -1};
    for (std::string clocks, reg, value; fm >> clocks >> reg >> value;) {
      const int r = std::stoi(reg, nullptr, 16), v = std::stoi(value, nullptr, 16);
      key_on += r >= 0xB0 && r <= 0xB8 && (v & 0x20);
      regs[static_cast<size_t>(r)] = v;
      if (r == 0xBD && (v & 0x03) && at_first_cymbal[0] < 0) {
        for (int ch : {8, 7}) {
          const int b = regs[static_cast<size_t>(0xB0 + ch)] & 0x1F;
          at_first_cymbal[static_cast<size_t>(8 - ch)] = b << 8 | regs[static_cast<size_t>(0xA0 + ch)];
        }
      }
    }
    EXPECT_GT(key_on, 2) << effects;
    EXPECT_EQ(at_first_cymbal[0], 0 << 10 | 690) << effects;
    EXPECT_EQ(at_first_cymbal[1], 1 << 10 | 517) << effects;
  }
}

TEST(StageFiveProgram, TheStageWordAlonePlaysWithoutSound) {
  test::GameFolder f;
  const auto r = run(f, "3000 tap Esc\n", {"--capture", f.file("cap")}, {"STAGE5"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  for (const char* log : {"cap/fm.log", "cap/midi.log"})
    EXPECT_TRUE(!f.exists(log) || f.read(log).empty()) << log;
  EXPECT_FALSE(f.exists("vorlask.stt"));
}

TEST(StageFiveProgram, AClearedStagesStateCarriesTheScoreAndTheShip) {
  test::GameFolder f;
  f.write("vorlask.stt", state_file(900, 150000, 0));
  // The carried ship has no energy left: it dies, and the game-over state
  // keeps the score and the ship's words.
  const test::RunResult r = run(f, "", {}, kPlain);
  ASSERT_EQ(r.exit_code, 2) << r.err;
  const std::string saved = f.read("vorlask.stt");
  ASSERT_EQ(saved.size(), 60u);
  EXPECT_EQ(le32(saved, 12), 150000);
  EXPECT_EQ(le16(saved, 26), 6);   // weapon mode
  EXPECT_EQ(le16(saved, 44), 2);   // shot level
  EXPECT_EQ(le16(saved, 36), 0);   // state: dead
  EXPECT_LT(le32(saved, 8), 900);  // the stage began at its start
}

TEST(StageFiveProgram, ContinueResumesAtTheRestartPointWithAFreshShip) {
  test::GameFolder f;
  const Words snap = {"--snap", "1000:" + f.file("s.png")};
  f.write("vorlask.stt", state_file(2400, 150000, 0));
  // A fresh ship: the saved one had no energy, this one lives until Esc.
  EXPECT_EQ(run(f, "3000 tap Esc\n", snap, {"STAGE5", "NONE", "NONE", "CONTINUE"}).exit_code, 0);
  const std::string later = f.read("s.png");
  f.write("vorlask.stt", state_file(12, 150000, 0));
  EXPECT_EQ(run(f, "3000 tap Esc\n", snap, {"STAGE5", "NONE", "NONE", "CONTINUE"}).exit_code, 0);
  EXPECT_NE(f.read("s.png"), later);  // another part of the stage
  EXPECT_EQ(f.read("vorlask.stt").size(), 60u);
}

}  // namespace
