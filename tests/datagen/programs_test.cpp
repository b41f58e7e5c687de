// The generated sound played by a program through pcrun: a song's notes reach
// the MIDI line, an effect's samples the card, and a track of the disc plays.
#include <gtest/gtest.h>

#include <sstream>

#include "game_files.h"
#include "support/run.h"

namespace {

TEST(GeneratedSound, ASongsNotesReachTheMidiLine) {
  test::GameFolder game;
  const test::RunResult r =
      game.pcrun({"--virtual", "--headless", "--capture", "cap", "sound_run", "midi", "BOSS4.MDZ"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "load 0\nstart 0\n");
  std::istringstream log(game.read("cap/midi.log"));
  unsigned long long t = 0;
  unsigned b = 0;
  int melody = 0, drums = 0;
  while (log >> t >> std::hex >> b >> std::dec) {
    if (b == 0x90 || b == 0x91 || b == 0x92) ++melody;
    if (b == 0x99) ++drums;
  }
  EXPECT_GT(melody, 100);
  EXPECT_GT(drums, 100);
}

TEST(GeneratedSound, AnEffectsSamplesReachTheCard) {
  test::GameFolder game;
  game.write("vorlask.cfg", std::string("\x02\x05\x01\x01\x00", 5));  // SB Pro at 220h, IRQ 5
  const test::RunResult r =
      game.pcrun({"--virtual", "--headless", "--capture", "cap", "sound_run", "effect", "EXPLOSE.WVZ"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "init 0 load 0 convert 0\n");
  const std::string voc = datagentest::game_file("explose.wvz");
  const size_t samples = (static_cast<uint8_t>(voc[27]) | static_cast<uint8_t>(voc[28]) << 8) - 2u;
  const std::string wav = game.read("cap/effects-1.wav");
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(wav.substr(44), voc.substr(32, samples));
}

TEST(GeneratedSound, TheDiscPlaysAStagesTrackWhole) {
  test::GameFolder game;
  const std::string disc = std::string(VORLASK_GAME_DIR) + "/disc";
  const test::RunResult r =
      game.pcrun({"--virtual", "--headless", "--cd", disc, "--capture", "cap", "sound_run", "cd", "10"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "busy 1\n");
  // From the track's start to its end, as long as the description has it.
  std::istringstream description(datagentest::game_file("disc/disc.txt"));
  std::string track, kind, sectors;
  while (description >> track >> kind >> sectors && track != "10") description.ignore(1000, '\n');
  const std::string log = game.read("cap/cd.log");
  EXPECT_NE(log.find(" play 10 0 " + sectors + "\n"), std::string::npos) << log;
}

}  // namespace
