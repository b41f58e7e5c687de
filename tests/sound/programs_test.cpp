// The sound library in programs run through pcrun: the capture logs, the CD
// drive across a chain and the CD module's error exits.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "datagen/formats/disc.h"
#include "datagen/formats/midi.h"
#include "datagen/formats/voc.h"
#include "pc/wav.h"
#include "support/run.h"

namespace {

const std::vector<std::string> kRun = {"--virtual", "--headless"};

std::vector<std::string> with(std::vector<std::string> words) {
  words.insert(words.begin(), kRun.begin(), kRun.end());
  return words;
}

std::string wav_data(const std::string& wav) { return wav.substr(pc::kWavHeaderSize); }

TEST(SoundPrograms, EachProgramsEffectsGoToAWaveFileOfItsOwn) {
  test::GameFolder game;
  game.write("vorlask.cfg", std::string("\x02\x05\x01\x01\x00", 5));
  std::vector<uint8_t> a(3000), b(500);
  for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<uint8_t>(i);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(255 - i);
  game.write("a.wvz", formats::voc_file(165, a));
  game.write("b.wvz", formats::voc_file(131, b));  // 8000 Hz
  for (const char* file : {"a.wvz", "b.wvz"}) {
    const test::RunResult r = game.pcrun(with({"--capture", "cap", "sound_run", "effect", file}));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "init 0 load 0 convert 0\n");
  }
  const std::string one = game.read("cap/effects-1.wav"), two = game.read("cap/effects-2.wav");
  const auto header_one = pc::wav_header(10989, 1, 8, 3000);
  const auto header_two = pc::wav_header(8000, 1, 8, 500);
  EXPECT_EQ(one.substr(0, 44), std::string(header_one.begin(), header_one.end()));
  EXPECT_EQ(two.substr(0, 44), std::string(header_two.begin(), header_two.end()));
  EXPECT_EQ(wav_data(one), std::string(a.begin(), a.end()));
  EXPECT_EQ(wav_data(two), std::string(b.begin(), b.end()));
  // The mixer was set for the game and put back, and logged both times.
  std::istringstream log(game.read("cap/mixer.log"));
  std::string line;
  int lines = 0;
  while (std::getline(log, line)) ++lines;
  EXPECT_EQ(lines, 2 * 4);
}

TEST(SoundPrograms, WithoutACardTheEffectIsSilent) {
  test::GameFolder game;
  game.write("vorlask.cfg", std::string("\x02\x05\x01\x01\x00", 5));
  game.write("a.wvz", formats::voc_file(165, std::vector<uint8_t>(100, 0x80)));
  const test::RunResult r =
      game.pcrun(with({"--no-sound-card", "--capture", "cap", "sound_run", "effect", "a.wvz"}));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "init 1 load 0 convert 0\n");
  EXPECT_FALSE(game.exists("cap/effects-1.wav"));
}

TEST(SoundPrograms, TheCardAnswersOnlyWhereTheMachineHasIt) {
  test::GameFolder game;
  game.write("vorlask.cfg", std::string("\x01\x07\x03\x01\x00", 5));  // 240h, IRQ 7
  game.write("a.wvz", formats::voc_file(165, std::vector<uint8_t>(300, 0x80)));
  const struct {
    std::vector<std::string> options;
    const char* out;
  } cases[] = {{{}, "init 1 load 0 convert 0\n"},
               {{"--sound-card", "240,7"}, "init 0 load 0 convert 0\n"}};
  for (const auto& c : cases) {
    std::vector<std::string> words = c.options;
    for (const char* w : {"sound_run", "effect", "a.wvz"}) words.push_back(w);
    const test::RunResult r = game.pcrun(with(words));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  for (const char* bad : {"240", "240,1", "2A5,5", "300,5", "240,x"})
    EXPECT_EQ(game.pcrun(with({"--sound-card", bad, "sound_run"})).exit_code, 2) << bad;
}

TEST(SoundPrograms, MidiBytesAreLoggedWithTheirTimes) {
  test::GameFolder game;
  game.write("song.mdz", formats::midi_file(96, {{{0, {0x90, 0x3C, 0x40}},
                                                  {96, {0x3C, 0x00}},
                                                  formats::midi_end_of_track()}}));
  const test::RunResult r = game.pcrun(with({"--capture", "cap", "sound_run", "midi", "SONG.MDZ"}));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "load 0\nstart 0\n");
  std::istringstream log(game.read("cap/midi.log"));
  std::vector<std::pair<unsigned long long, unsigned>> bytes;
  unsigned long long t = 0;
  unsigned b = 0;
  while (log >> t >> std::hex >> b >> std::dec) bytes.emplace_back(t, b);
  // All notes off, the note, its end in running status expanded, all notes off.
  ASSERT_EQ(bytes.size(), 48u + 3 + 3 + 48);
  EXPECT_EQ(bytes[48].second, 0x90u);
  EXPECT_EQ(bytes[51].second, 0x90u);
  EXPECT_EQ(bytes[53].second, 0x00u);
  // A quarter note at the start tempo: 0.6 s, 89 timer steps of 8192 clocks.
  EXPECT_NEAR(static_cast<double>(bytes[51].first - bytes[48].first), 88.5 * 8192, 8192);
}

class CdPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(game_.file("disc"));
    game_.write("disc/disc.txt", formats::disc_description({{false, 300, ""}, {true, 750, "t2.wav"}}));
  }
  test::GameFolder game_;
};

TEST_F(CdPrograms, ATrackGoesOnPlayingIntoTheNextProgram) {
  const test::RunResult r =
      game_.pcrun(with({"--cd", "disc", "--capture", "cap", "sound_run", "cd", "2", "sound_run"}));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "busy 1\nchild busy 1\n");
  std::istringstream log(game_.read("cap/cd.log"));
  std::string first, second;
  std::getline(log, first);
  std::getline(log, second);
  EXPECT_NE(first.find(" stop"), std::string::npos) << first;
  EXPECT_NE(second.find(" play 2 0 750"), std::string::npos) << second;
}

TEST_F(CdPrograms, NoDriveWithCdNone) {
  const test::RunResult r = game_.pcrun(with({"--cd", "none", "sound_run", "cd", "2"}));
  EXPECT_EQ(r.out, "no drive\n");
}

TEST_F(CdPrograms, AnUnreadableDiscEndsTheProgramWithOneHundredAndTheDriversCode) {
  std::filesystem::remove(game_.file("disc/disc.txt"));
  const test::RunResult r = game_.pcrun(with({"--cd", "disc", "sound_run", "cd", "2"}));
  EXPECT_EQ(r.exit_code, 102);
  EXPECT_EQ(r.out, " Error2 on play - status = 0x8102Drive not ready.\n");
}

TEST(SoundPrograms, TheErrorExitNamesEveryCode) {
  test::GameFolder game;
  const struct {
    const char* code;
    const char* text;
    int exit_code;  // clear of the stages' answers 0, 1 and 2
  } cases[] = {{"0", "Write-protected violation.\n", 100}, {"1", "Unknown unit.\n", 101},
               {"12", "General failure.\n", 112},        {"15", "Invalid disk change.\n", 115},
               {"16", "Unknown Error.\n", 116},          {"200", "Unknown Error.\n", 116},
               {"-1", "Unknown Error.\n", 116}};
  for (const auto& c : cases) {
    const test::RunResult r = game.pcrun(with({"sound_run", "abort", c.code}));
    EXPECT_EQ(r.exit_code, c.exit_code) << c.code;
    EXPECT_EQ(r.out, c.text);
  }
}

}  // namespace
