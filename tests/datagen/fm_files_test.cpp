// The generated FM songs and banks through the sound library's own loaders: each
// song loads with the bank its program names into a song with notes, and the
// bank holds every instrument the song names.
#include <gtest/gtest.h>

#include "game_files.h"
#include "sound/rol.h"
#include "support/dos_folder.h"

namespace {

class FmFiles : public test::DosFolderTest {
 protected:
  // The song as the program loads it, from copies of the game's files.
  sound::RolSong* load(const std::string& song, const std::string& bank) {
    write("game/" + song, datagentest::game_file(song));
    write("game/" + bank, datagentest::game_file(bank));
    sound::RolSong* s = nullptr;
    EXPECT_EQ(sound::loadROL(song.c_str(), bank.c_str(), &s), 0);
    return s;
  }
  static bool found_in_bank(const sound::RolSong& s, int timbre) {
    for (int k = 0; k < sound::kTimbreParams; ++k)
      if (s.timbres[timbre * sound::kTimbreParams + k] != 0) return true;
    return false;
  }
};

TEST_F(FmFiles, EverySongLoadsWithItsBank) {
  for (const datagentest::FmSong& f : datagentest::kFmSongs) {
    sound::RolSong* s = load(f.song, f.bank);
    ASSERT_NE(s, nullptr) << f.song;
    EXPECT_GE(s->songEnd, 8 * 16) << f.song;
    EXPECT_EQ(s->songEnd % (4 * s->ticksPerBeat), 0) << f.song << ": ends on a bar line";
    ASSERT_GE(s->tempoCount, 1) << f.song;
    EXPECT_EQ(s->tempos[0], 0) << f.song << ": the tempo is set at tick 0";
    EXPECT_GT(s->tempos[1], 0) << f.song;
    int voices_with_notes = 0;
    for (int v = 0; v < s->voiceCount; ++v) voices_with_notes += s->noteCount[v] > 0;
    EXPECT_GE(voices_with_notes, 3) << f.song;
    ASSERT_GT(s->timbreTotal, 0) << f.song;
    for (int i = 0; i < s->timbreTotal; ++i)
      EXPECT_TRUE(found_in_bank(*s, i)) << f.song << ": " << std::string(s->timbreNames + i * 9, 8);
    sound::freeROL(s);
  }
}

TEST_F(FmFiles, TheSongsOnlyTheDataFileCheckNamesAreSongsToo) {
  for (const std::string& song : datagentest::files_ending({}, ".rlz")) {
    sound::RolSong* s = load(song, "stage1.rbz");
    ASSERT_NE(s, nullptr) << song;
    EXPECT_GT(s->songEnd, 0) << song;
    sound::freeROL(s);
  }
}

TEST_F(FmFiles, EveryBankHoldsTheInstrumentsOfEverySong) {
  sound::RolSong* s = load("stage5-2.rlz", "stage5.rbz");
  ASSERT_NE(s, nullptr);
  std::vector<std::string> banks, loaded;
  for (const datagentest::FmSong& f : datagentest::kFmSongs) loaded.push_back(f.bank);
  for (const char* ext : {".rbz", ".bkz"})
    for (const std::string& bank : datagentest::files_ending(loaded, ext)) banks.push_back(bank);
  for (const std::string& bank : banks) {
    write("game/" + bank, datagentest::game_file(bank));
    std::fill(s->timbres, s->timbres + s->timbreTotal * sound::kTimbreParams, int16_t{0});
    EXPECT_EQ(sound::loadBNK(bank.c_str(), s), 0);
    for (int i = 0; i < s->timbreTotal; ++i) EXPECT_TRUE(found_in_bank(*s, i)) << bank;
  }
  sound::freeROL(s);
}

}  // namespace
