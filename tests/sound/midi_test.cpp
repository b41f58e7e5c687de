#include "sound/midi.h"

#include <gtest/gtest.h>

#include "datagen/formats/midi.h"
#include "fixture.h"
#include "pc/context.h"
#include "sound/timer.h"
#include "support/machine_fixture.h"

namespace {

using formats::midi_end_of_track;
using formats::midi_file;
using formats::MidiTrack;
using soundtest::image_of;
using Bytes = std::vector<uint8_t>;

// A note that a player reading past a song's end would send.
const std::string kStray = std::string("\x00\x90\x7F\x7F\x00\x90\x7F\x7F", 8);

class Midi : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    sound::initmidi();
    sent();
  }
  Bytes sent() { return soundtest::midi_sent(machine()); }
  // Runs timer steps until the player stops (at most n).
  void play_out(int n = 10000) {
    for (int i = 0; i < n && sound::ifmidi; ++i) sound::playMID();
  }
};

TEST_F(Midi, InitAcknowledgesAndStopSilencesEveryChannel) {
  EXPECT_TRUE(pc::ctx().mpu.uart());
  EXPECT_EQ(sound::stopMID(), 0);
  const Bytes bytes = sent();
  ASSERT_EQ(bytes.size(), 48u);
  for (int ch = 0; ch < 16; ++ch) {
    EXPECT_EQ(bytes[3 * ch], 0xB0 + ch);
    EXPECT_EQ(bytes[3 * ch + 1], 0x7B);
    EXPECT_EQ(bytes[3 * ch + 2], 0x00);
  }
}

TEST_F(Midi, ThePositionAdvancesByTheWorkedNumbers) {
  const MidiTrack track = {{0, {0x90, 0x3C, 0x40}},
                           {2, {0x80, 0x3C, 0x00}},
                           formats::midi_tempo(0, 500000),
                           {100, {0x90, 0x3E, 0x40}},
                           midi_end_of_track()};
  ASSERT_EQ(sound::startMID(image_of(midi_file(96, {track})), nullptr), 0);
  sent();  // all notes off
  EXPECT_EQ(sound::ctick, -1);
  EXPECT_EQ(sound::tempo, 600000);
  sound::playMID();  // the first step plays the events of tick 0
  EXPECT_EQ(sound::ctick, 0);
  EXPECT_EQ(sent(), (Bytes{0x90, 0x3C, 0x40}));
  sound::playMID();
  EXPECT_EQ(sound::ctick, 281);  // 0.0068657 / 0.6 x 96 x 256 = 281.2
  EXPECT_TRUE(sent().empty());
  sound::playMID();  // tick 2 is due at 512
  EXPECT_EQ(sound::ctick, 562);
  EXPECT_EQ(sent(), (Bytes{0x80, 0x3C, 0x00}));
  EXPECT_EQ(sound::tempo, 500000);  // 07 A1 20
  sound::playMID();
  EXPECT_EQ(sound::ctick, 562 + 337);  // 0.0068657 / 0.5 x 96 x 256 = 337.5
}

TEST_F(Midi, AQuarterNoteAtTheStartTempoIs89TimerSteps) {
  const MidiTrack track = {{96, {0x90, 0x40, 0x40}}, midi_end_of_track()};
  sound::initint8();
  sound::startMID(image_of(midi_file(96, {track})), nullptr);
  sent();
  const uint32_t c0 = sound::getclock();
  while (sound::getclock() == c0) pc::ctx().timebase.idle();
  const uint64_t first_step = pc::ctx().timebase.now();
  while (sound::ifmidi) pc::ctx().timebase.idle();
  sound::closeint8();
  pc::MidiByte b;
  ASSERT_TRUE(machine().streams.midi.pop(&b));
  EXPECT_EQ(b.value, 0x90);
  // Steps 1..89 have positions 0, 281, ..., 88 x 281 = 24728 >= 96 x 256.
  EXPECT_GE(b.time, first_step + 88 * 8192 - 100);
  EXPECT_LT(b.time, first_step + 89 * 8192 - 100);
}

TEST_F(Midi, RunningStatusIsExpandedAndTracksPlayInOrder) {
  const MidiTrack t0 = {{0, {0x91, 0x3C, 0x40}}, {0, {0x3E, 0x41}}, {0, {0xC1, 0x05}}, {0, {0x07}},
                        midi_end_of_track()};
  const MidiTrack t1 = {{0, {0xF0, 0x02, 0x7E, 0xF7}}, {0, {0xFF, 0x01, 0x02, 'h', 'i'}},
                        {0, {0xE2, 0x00, 0x40}}, midi_end_of_track()};
  sound::startMID(image_of(midi_file(96, {t0, t1})), nullptr);
  sent();
  sound::playMID();
  EXPECT_EQ(sent(), (Bytes{0x91, 0x3C, 0x40, 0x91, 0x3E, 0x41, 0xC1, 0x05, 0xC1, 0x07, 0xF0, 0x7E,
                           0xF7, 0xE2, 0x00, 0x40}));
  EXPECT_EQ(sound::ifmidi, 0);
}

TEST_F(Midi, TheFollowUpSongStartsAtTheEndAndThenRepeats) {
  sound::FileImage* first = image_of(midi_file(96, {{{0, {0x90, 0x01, 0x01}}, midi_end_of_track(1)}}));
  sound::FileImage* next = image_of(midi_file(96, {{{0, {0x90, 0x02, 0x02}}, midi_end_of_track(1)}}));
  sound::startMID(first, next);
  Bytes notes;
  for (int i = 0; i < 12; ++i) {
    sound::playMID();
    const Bytes bytes = sent();
    for (size_t k = 0; k + 1 < bytes.size(); ++k)
      if (bytes[k] == 0x90) notes.push_back(bytes[k + 1]);
  }
  // Each song ends at tick 1 (the second step) and the follow-up is loaded at once.
  ASSERT_GE(notes.size(), 4u);
  EXPECT_EQ(notes[0], 0x01);
  for (size_t i = 1; i < notes.size(); ++i) EXPECT_EQ(notes[i], 0x02);
  EXPECT_EQ(sound::midinext, next);
  EXPECT_EQ(sound::ifmidi, 1);
}

TEST_F(Midi, MoreThanTwentyTracksIsRefused) {
  const std::vector<MidiTrack> twenty(20, MidiTrack{midi_end_of_track()});
  EXPECT_EQ(sound::startMID(image_of(midi_file(96, twenty)), nullptr), 0);
  const std::vector<MidiTrack> many(21, MidiTrack{midi_end_of_track()});
  EXPECT_EQ(sound::startMID(image_of(midi_file(96, many)), nullptr), 1);
  EXPECT_EQ(sound::ifmidi, 0);
}

TEST_F(Midi, DamagedSongsNeverReadPastTheirEnd) {
  const MidiTrack no_end = {{0, {0x90, 0x3C, 0x40}}, {0, {0x3E}}};  // cut in the middle of a message
  std::string long_chunk = midi_file(96, {{{0, {0x90, 0x3C, 0x40}}}});
  long_chunk[21] = 0x10;  // the track's length claims 4 KB more than the file holds
  std::string past_end = midi_file(96, {{{0, {0x90, 0x3C, 0x40}}, midi_end_of_track()}});
  past_end[11] = 3;  // two tracks more than there are chunks
  const MidiTrack sysex = {{0, {0xF0, 0x7F, 0x01}}};  // claims 127 bytes
  const MidiTrack meta = {{0, {0xFF, 0x05, 0x7F, 'a'}}};
  const MidiTrack varlen = {{0, {0x90, 0x3C, 0x40, 0x81}}};  // a delta cut short
  struct Case {
    const char* what;
    std::string file;
    Bytes expected;
  } cases[] = {
      {"no end event", midi_file(96, {no_end}), {0x90, 0x3C, 0x40, 0x90, 0x3E}},
      {"chunk past the end", long_chunk, {0x90, 0x3C, 0x40}},
      {"tracks past the end", past_end, {0x90, 0x3C, 0x40}},
      {"sysex past the end", midi_file(96, {sysex}), {0xF0, 0x01}},
      {"meta past the end", midi_file(96, {meta}), {}},
      {"delta past the end", midi_file(96, {varlen}), {0x90, 0x3C, 0x40}},
      {"header only", midi_file(96, {}).substr(0, 14), {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(sound::startMID(image_of(c.file, kStray), nullptr), 0) << c.what;
    play_out();
    EXPECT_EQ(sound::ifmidi, 0) << c.what;
    Bytes got = sent();
    got.erase(got.begin(), got.begin() + 48);  // startMID's all notes off
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(Midi, ATempoOfZeroKeepsTheTempoBefore) {
  const MidiTrack track = {formats::midi_tempo(0, 0), {10, {0x90, 0x3C, 0x40}}, midi_end_of_track()};
  sound::startMID(image_of(midi_file(96, {track})), nullptr);
  sound::playMID();
  EXPECT_EQ(sound::tempo, 600000);
  play_out(100);
  EXPECT_EQ(sound::ifmidi, 0);
}

TEST_F(Midi, ASongThatFailedToLoadPlaysNothing) {
  sound::FileImage* song = reinterpret_cast<sound::FileImage*>(1);
  EXPECT_EQ(sound::loadMID("missing.mdz", &song), 1);
  EXPECT_EQ(song, nullptr);
  EXPECT_EQ(sound::startMID(song, song), 1);
  EXPECT_EQ(sound::ifmidi, 0);
  sound::playMID();
  sent();
  EXPECT_TRUE(sent().empty());
}

}  // namespace
