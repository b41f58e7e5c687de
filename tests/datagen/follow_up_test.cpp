// A stage's generated songs through the sound library's players, as the stage
// loop starts them: the opening song, then its follow-up, which repeats. Each
// hand-over comes one song-length after the start, as the songs' tempos give it.
#include <gtest/gtest.h>

#include "game_files.h"
#include "pc/farheap.h"
#include "pc/machine.h"
#include "sound/midi.h"
#include "sound/rol.h"
#include "support/dos_folder.h"

namespace {

constexpr double kStepSeconds = 0.0068656866524749;  // one game-clock tick

class FollowUp : public test::DosFolderTest {
 protected:
  void copy(const std::string& name) { write("game/" + name, datagentest::game_file(name)); }
  // Note messages (on and off) sent since the stream was last read.
  int notes_sent() {
    int notes = 0;
    pc::MidiByte b;
    while (machine().streams.midi.pop(&b)) notes += (b.value & 0xF0) == 0x90;
    return notes;
  }
};

// The length of a generated song in seconds, from its tempo and the end of its
// tempo track (its other tracks end at the same tick: midi_files_test.cpp).
double midi_seconds(const std::string& f) {
  const auto be = [&](size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(f[at + static_cast<size_t>(i)]);
    return v;
  };
  const size_t tempo = f.find("\xFF\x51\x03");
  const size_t track = f.find("MTrk");
  if (tempo == std::string::npos || track == std::string::npos) return 0;
  const uint32_t length = be(track + 4, 4);
  const std::string data = f.substr(track + 8, length);
  uint32_t ticks = 0;
  for (size_t at = 0; at < data.size();) {
    uint32_t delta = 0;
    uint8_t b;
    do {
      b = static_cast<uint8_t>(data[at++]);
      delta = delta << 7 | (b & 0x7F);
    } while (b & 0x80);
    ticks += delta;
    at += 3 + static_cast<uint8_t>(data[at + 2]);  // the tempo track holds meta events only
  }
  return ticks / static_cast<double>(be(12, 2)) * be(tempo + 3, 3) / 1e6;
}

TEST_F(FollowUp, TheMidiSongHandsOverToItsFollowUpWhichRepeats) {
  copy("stage5-1.mdz");
  copy("stage5-2.mdz");
  sound::FileImage *first = nullptr, *next = nullptr;
  ASSERT_EQ(sound::loadMID("stage5-1.mdz", &first), 0);
  ASSERT_EQ(sound::loadMID("stage5-2.mdz", &next), 0);
  sound::initmidi();
  ASSERT_EQ(sound::startMID(first, next), 0);
  // A hand-over leaves the player at the start of a song after its step.
  std::vector<int> starts, notes;
  int sent = 0;
  for (int step = 1; step < 20000 && starts.size() < 2; ++step) {
    sound::playMID();
    sent += notes_sent();
    if (sound::ctick == -1) {
      starts.push_back(step);
      notes.push_back(sent);
      sent = 0;
    }
  }
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(sound::ifmidi);
  EXPECT_EQ(sound::midinext, next);
  const double first_length = midi_seconds(datagentest::game_file("stage5-1.mdz"));
  const double next_length = midi_seconds(datagentest::game_file("stage5-2.mdz"));
  // The position advances by whole 256ths of a tick a step, rounded down: over
  // 300 of them at these tempos, so the player is behind by less than 0.4 %.
  const double lengths[] = {first_length, next_length};
  const double measured[] = {starts[0] * kStepSeconds, (starts[1] - starts[0]) * kStepSeconds};
  for (int i = 0; i < 2; ++i) {
    EXPECT_GE(measured[i], lengths[i] - kStepSeconds);
    EXPECT_LE(measured[i], lengths[i] * 1.004 + 2 * kStepSeconds);
  }
  EXPECT_GT(notes[0], 100);
  EXPECT_GT(notes[1], notes[0]);  // the follow-up is the longer song
  sound::stopMID();
  pc::farfree(first);
  pc::farfree(next);
}

TEST_F(FollowUp, TheFmSongHandsOverToItsFollowUp) {
  copy("stage5-1.rlz");
  copy("stage5-2.rlz");
  copy("stage5.rbz");
  sound::initadlib();
  sound::RolSong *first = nullptr, *next = nullptr;
  sound::loadROL("stage5-1.rlz", "stage5.rbz", &first);
  sound::loadROL("stage5-2.rlz", "stage5.rbz", &next);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(next, nullptr);
  sound::startROL(first, next);
  int step = 1;
  for (; step < 20000 && sound::pr2 != next; ++step) sound::playROL();
  ASSERT_EQ(sound::pr2, next);
  EXPECT_TRUE(sound::ifrol);
  // Ticks 0 to the song's end, each 60 / tempo / ticks a beat long.
  const double tick = 60.0 / first->tempos[1] / first->ticksPerBeat;
  EXPECT_NEAR((step - 1) * kStepSeconds, first->songEnd * tick, 2 * kStepSeconds);
  sound::stopROL();
  sound::freeROL(first);
  sound::freeROL(next);
}

}  // namespace
