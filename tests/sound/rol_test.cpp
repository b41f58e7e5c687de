#include "sound/rol.h"

#include <gtest/gtest.h>

#include "datagen/formats/bnk.h"
#include "datagen/formats/rol.h"
#include "pc/context.h"
#include "support/dos_folder.h"

namespace {

using formats::RolSongFile;
using formats::RolVoice;

std::array<uint8_t, 28> params_from(uint8_t first) {
  std::array<uint8_t, 28> p{};
  for (int i = 0; i < 28; ++i) p[i] = static_cast<uint8_t>(first + i);
  return p;
}

class Rol : public test::DosFolderTest {
 protected:
  void SetUp() override {
    DosFolderTest::SetUp();
    sound::initadlib();
    write("game/bank.rbz", formats::bnk_file({{"piano", params_from(1)}, {"BASS", params_from(2)},
                                             {"flute", params_from(3)}}));
  }
  void TearDown() override {
    sound::stopROL();
    DosFolderTest::TearDown();
  }
  sound::RolSong* load(const RolSongFile& song, const char* bank = "bank.rbz") {
    write("game/song.rlz", formats::rol_file(song));
    sound::RolSong* s = nullptr;
    EXPECT_EQ(sound::loadROL("song.rlz", bank, &s), 0);
    return s;
  }
  // The FM register writes since the stream was last read.
  std::vector<uint8_t> regs_written() {
    std::vector<uint8_t> out;
    pc::FmWrite w;
    while (machine().streams.fm.pop(&w)) out.push_back(static_cast<uint8_t>(w.reg));
    return out;
  }
  static bool key_on(int channel) { return pc::ctx().opl.reg(static_cast<uint8_t>(0xB0 + channel)) & 0x20; }
  // Timer steps until the song reaches the tick.
  static void play_to(uint16_t tick) {
    for (int i = 0; i < 100000 && sound::ifrol && sound::pr.tick <= tick; ++i) sound::playROL();
  }
};

TEST_F(Rol, ASongLoadsIntoEventListsWithTheBanksInstruments) {
  RolSongFile f;
  f.ticks_per_beat = 8;
  f.base_tempo = 100.7f;
  f.tempos = {{0, 1.5f}, {16, 0.5f}};
  RolVoice v0;
  v0.last_tick = 10;
  v0.notes = {{60, 4}, {0, 2}, {64, 8}};
  v0.instruments = {{0, "Piano"}, {6, "bass"}};
  v0.volumes = {{0, 1.0f}, {4, 0.5f}};
  v0.pitches = {{2, 1.5f}};
  RolVoice v1;
  v1.instruments = {{0, "PIANO"}, {3, "organ"}};
  f.voices = {v0, v1};
  sound::RolSong* s = load(f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ticksPerBeat, 8);
  EXPECT_EQ(s->percussive, 0);
  EXPECT_EQ(s->voiceCount, 9);
  EXPECT_EQ(s->baseTempo, 100);
  ASSERT_EQ(s->tempoCount, 2);
  EXPECT_EQ(s->tempos[1], 150);
  EXPECT_EQ(s->tempos[2], 16);
  EXPECT_EQ(s->tempos[3], 50);
  EXPECT_EQ(s->songEnd, 10);
  EXPECT_EQ(s->voiceEnd[0], 10);
  ASSERT_EQ(s->noteCount[0], 3);
  const int16_t notes[] = {60, 0, 0, 4, 64, 6};
  EXPECT_TRUE(std::equal(notes, notes + 6, s->notes[0]));
  EXPECT_EQ(s->volumes[0][1], 127);
  EXPECT_EQ(s->volumes[0][3], 63);
  EXPECT_EQ(s->pitches[0][0], 2);
  EXPECT_EQ(s->pitches[0][1], 12288);
  // "Piano" and "PIANO" are one instrument.
  EXPECT_EQ(s->timbreTotal, 3);
  EXPECT_EQ(s->timbreIndex[0][0], 0);
  EXPECT_EQ(s->timbreIndex[0][1], 1);
  EXPECT_EQ(s->timbreIndex[1][0], 0);
  EXPECT_EQ(s->timbreIndex[1][1], 2);
  EXPECT_EQ(s->timbres[0], 1);
  EXPECT_EQ(s->timbres[28 + 27], 2 + 27);
  // "organ" is not in the bank: its parameters are all zeros, a silent timbre.
  for (int k = 0; k < 28; ++k) EXPECT_EQ(s->timbres[2 * 28 + k], 0);
  sound::freeROL(s);
}

TEST_F(Rol, TemposAndVolumesAreTheExactProductsTruncated) {
  // Each factor is the nearest single to the value named; the product is taken
  // whole, not rounded to a single first (which would lift 35.999999 to 36).
  const struct {
    float base_tempo, multiplier;
    int16_t tempo;
    float volume;
    int16_t scaled;
  } cases[] = {{40, 0.9f, 35, 1 / 127.0f, 0},     {40, 1.05f, 41, 2 / 127.0f, 1},
               {100, 1.5f, 150, 0.5f, 63},        {120, 1.0f, 120, 1.0f, 127}};
  for (const auto& c : cases) {
    RolSongFile f;
    f.base_tempo = c.base_tempo;
    f.tempos = {{0, c.multiplier}};
    RolVoice v;
    v.volumes = {{0, c.volume}};
    f.voices = {v};
    sound::RolSong* s = load(f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tempos[1], c.tempo) << c.base_tempo << " x " << c.multiplier;
    EXPECT_EQ(s->volumes[0][1], c.scaled) << c.volume;
    sound::freeROL(s);
  }
}

TEST_F(Rol, AMissingOrShortSongFileIsNoSong) {
  RolSongFile f;
  RolVoice v;
  v.last_tick = 4;
  v.notes = {{60, 4}};
  v.instruments = {{0, "piano"}};
  v.volumes = {{0, 1.0f}};
  f.voices = {v};
  const std::string whole = formats::rol_file(f);
  sound::RolSong* s = reinterpret_cast<sound::RolSong*>(1);
  EXPECT_EQ(sound::loadROL("missing.rlz", "bank.rbz", &s), 0);
  EXPECT_EQ(s, nullptr);
  for (size_t cut : {size_t{0}, size_t{100}, size_t{200}, size_t{201 + 2 + 15}, whole.size() - 1}) {
    write("game/short.rlz", whole.substr(0, cut));
    s = reinterpret_cast<sound::RolSong*>(1);
    EXPECT_EQ(sound::loadROL("short.rlz", "bank.rbz", &s), 0);
    EXPECT_EQ(s, nullptr) << cut;
  }
  write("game/short.rlz", whole);
  EXPECT_EQ(sound::loadROL("short.rlz", "nobank.rbz", &s), 0);
  ASSERT_NE(s, nullptr);
  for (int k = 0; k < 28; ++k) EXPECT_EQ(s->timbres[k], 0);
  sound::freeROL(s);
  sound::startROL(nullptr, nullptr);
  EXPECT_EQ(sound::ifrol, 0);
  sound::playROL();
}

TEST_F(Rol, EachVoicePlaysInstrumentPitchVolumeThenNoteInVoiceOrder) {
  RolSongFile f;
  f.tempos = {{0, 1.0f}};
  RolVoice v;
  v.last_tick = 4;
  v.notes = {{60, 4}};
  v.instruments = {{0, "piano"}};
  v.volumes = {{0, 1.0f}};
  v.pitches = {{0, 1.0f}};
  f.voices = {v, v};
  sound::RolSong* s = load(f);
  sound::startROL(s, nullptr);
  regs_written();
  sound::playROL();  // the first step plays tick 0
  const std::vector<uint8_t> timbre = {0x20, 0x40, 0x60, 0x80, 0xE0, 0x23, 0x43, 0x63, 0x83, 0xE3, 0xC0};
  std::vector<uint8_t> expected;
  for (uint8_t ch = 0; ch < 2; ++ch) {
    const uint8_t slot = ch;
    for (uint8_t r : timbre) expected.push_back(static_cast<uint8_t>(r == 0xC0 ? r + ch : r + slot));
    expected.push_back(static_cast<uint8_t>(0x40 + slot));  // the volume
    expected.push_back(static_cast<uint8_t>(0x43 + slot));
    expected.push_back(static_cast<uint8_t>(0xA0 + ch));  // the note
    expected.push_back(static_cast<uint8_t>(0xB0 + ch));
  }
  EXPECT_EQ(regs_written(), expected);
  EXPECT_TRUE(key_on(0));
  EXPECT_TRUE(key_on(1));
  sound::freeROL(s);
}

TEST_F(Rol, ARestSilencesItsVoiceAndAnEndedVoiceStaysSilent) {
  RolSongFile f;
  f.ticks_per_beat = 1;
  f.tempos = {{0, 1.0f}};
  RolVoice v;
  v.last_tick = 6;
  v.notes = {{60, 2}, {0, 2}, {62, 2}};
  RolVoice empty;  // last tick 0: no notes
  f.voices = {v, empty};
  sound::RolSong* s = load(f);
  sound::startROL(s, nullptr);
  const bool expected[] = {true, true, false, false, true, true, false};
  for (uint16_t tick = 0; tick <= 6; ++tick) {
    play_to(tick);
    EXPECT_EQ(key_on(0), expected[tick]) << tick;
    EXPECT_FALSE(key_on(1)) << tick;
  }
  sound::freeROL(s);
}

TEST_F(Rol, SongTicksFollowTheTempoOnTheTimerSteps) {
  RolSongFile f;
  f.base_tempo = 100;
  f.tempos = {{0, 1.2f}};  // 120 beats a minute, 4 ticks a beat: 0.125 s a tick
  RolVoice v;
  v.last_tick = 3;
  v.notes = {{60, 1}, {62, 1}, {64, 1}};
  f.voices = {v};
  sound::RolSong* s = load(f);
  sound::startROL(s, nullptr);
  std::vector<int> step_of_tick;
  for (int step = 1; step <= 60; ++step) {
    const uint16_t before = sound::pr.tick;
    sound::playROL();
    if (sound::pr.tick != before) step_of_tick.push_back(step);
  }
  EXPECT_EQ(sound::pr.tempo, 120);
  ASSERT_GE(step_of_tick.size(), 3u);
  EXPECT_EQ(step_of_tick[0], 1);
  EXPECT_EQ(step_of_tick[1], 19);  // 18.2 timer steps a song tick
  EXPECT_EQ(step_of_tick[2], 37);
  sound::freeROL(s);
}

TEST_F(Rol, AfterItsLastTickASongStartsItsFollowUpWhichRepeats) {
  RolSongFile a;
  a.ticks_per_beat = 16;
  a.base_tempo = 600;  // 0.00625 s a tick: about one a timer step
  a.tempos = {{0, 1.0f}};
  RolVoice v;
  v.last_tick = 100;
  v.notes = {{0, 100}, {60, 1}};
  a.voices = {v};
  sound::RolSong* first = load(a);
  RolSongFile b = a;
  b.percussive = true;
  b.voices[0].last_tick = 5;
  b.voices[0].notes = {{62, 5}};
  write("game/next.rlz", formats::rol_file(b));
  sound::RolSong* next = nullptr;
  sound::loadROL("next.rlz", "bank.rbz", &next);
  ASSERT_NE(next, nullptr);
  sound::startROL(first, next);
  play_to(99);
  EXPECT_EQ(sound::pr2, first);
  EXPECT_FALSE(key_on(0));
  sound::playROL();  // tick 100 plays, then the follow-up starts
  while (sound::pr2 == first) sound::playROL();
  EXPECT_EQ(pc::ctx().opl.reg(0xBD), 0x20);  // its mode was set
  regs_written();
  int restarts = 0;
  for (int i = 0; i < 200; ++i) {
    const uint16_t before = sound::pr.tick;
    sound::playROL();
    if (sound::pr.tick < before) ++restarts;
  }
  EXPECT_GE(restarts, 10);
  EXPECT_EQ(sound::ifrol, 1);
  for (uint8_t r : regs_written()) EXPECT_NE(r, 0xBD) << "no mode set again on a repeat";
  sound::freeROL(first);
  sound::freeROL(next);
  EXPECT_EQ(sound::ifrol, 0);  // a freed song is never played
}

TEST_F(Rol, ATempoOfZeroOrBelowEndsTheStep) {
  for (float m : {0.0f, -1.0f}) {
    RolSongFile f;
    f.tempos = {{0, m}};
    RolVoice v;
    v.last_tick = 100;
    v.notes = {{60, 100}};
    f.voices = {v};
    sound::RolSong* s = load(f);
    sound::startROL(s, nullptr);
    for (int i = 0; i < 10; ++i) sound::playROL();
    EXPECT_EQ(sound::pr.tick, 10) << m;  // one song tick a step
    sound::freeROL(s);
  }
}

}  // namespace
