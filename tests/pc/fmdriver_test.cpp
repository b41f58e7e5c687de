#include "pc/fmdriver.h"

#include <gtest/gtest.h>

#include "pc/context.h"
#include "support/machine_fixture.h"

namespace {

class FmDriver : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_EQ(pc::SoundColdInit(0x388), 1);
  }
  static uint8_t reg(uint8_t r) { return pc::ctx().opl.reg(r); }
};

// Operator 0: ksl 1, multiple 2, feedback 5, attack 15, sustain 3, sustaining,
// decay 4, release 6, level 10, vibratos, key scale rate, FM connection;
// operator 1: ksl 2, multiple 1, attack 12, sustain 5, decay 2, release 7,
// level 20; waves 1 and 2.
constexpr int16_t kTimbre[pc::kTimbreParams] = {1, 2, 5, 15, 3, 1, 4, 6, 10, 1, 1, 1, 1,
                                                2, 1, 0, 12, 5, 0, 2, 7, 20, 0, 0, 0, 0,
                                                1, 2};

TEST_F(FmDriver, ATimbreLandsOnTheOperatorsOfItsVoice) {
  pc::SetVoiceTimbre(4, kTimbre);  // channel 4: slots 09h and 0Ch
  EXPECT_EQ(reg(0x29), 0xF2);
  EXPECT_EQ(reg(0x49), 0x4A);  // the modulator keeps its level
  EXPECT_EQ(reg(0x69), 0xF4);
  EXPECT_EQ(reg(0x89), 0x36);
  EXPECT_EQ(reg(0xE9), 0x01);
  EXPECT_EQ(reg(0x2C), 0x01);
  EXPECT_EQ(reg(0x4C), 0x94);
  EXPECT_EQ(reg(0x6C), 0xC2);
  EXPECT_EQ(reg(0x8C), 0x57);
  EXPECT_EQ(reg(0xEC), 0x02);
  EXPECT_EQ(reg(0xC4), 0x0A);  // feedback 5, frequency modulation
}

TEST_F(FmDriver, VolumeScalesTheLevelOfTheOperatorsThatSound) {
  pc::SetVoiceTimbre(0, kTimbre);
  struct Case {
    int16_t volume;
    uint8_t carrier_level;
  };
  for (const Case c : {Case{127, 20}, Case{0, 63}, Case{64, 63 - 43 * 64 / 127}}) {
    pc::SetVoiceVolume(0, c.volume);
    EXPECT_EQ(reg(0x43) & 63, c.carrier_level) << c.volume;
    EXPECT_EQ(reg(0x40) & 63, 10) << c.volume;
  }
  int16_t side_by_side[pc::kTimbreParams];
  std::copy(std::begin(kTimbre), std::end(kTimbre), side_by_side);
  side_by_side[12] = 0;
  pc::SetVoiceTimbre(0, side_by_side);
  pc::SetVoiceVolume(0, 0);
  EXPECT_EQ(reg(0x40) & 63, 63);
  EXPECT_EQ(reg(0xC0) & 1, 1);
}

TEST_F(FmDriver, NotesAndBendsSetTheChannelsFrequency) {
  pc::NoteOn(2, 69);  // 440 Hz: block 4, F-number 580
  EXPECT_EQ(reg(0xA2), 580 & 0xFF);
  EXPECT_EQ(reg(0xB2), 0x20 | (4 << 2) | (580 >> 8));
  pc::SetVoicePitch(2, 16383);  // two semitones up: 493.9 Hz
  EXPECT_EQ(reg(0xA2) | ((reg(0xB2) & 3) << 8), 651);
  pc::SetVoicePitch(2, 0);  // two down: 392 Hz
  EXPECT_EQ(reg(0xA2) | ((reg(0xB2) & 3) << 8), 517);
  pc::NoteOff(2);
  EXPECT_EQ(reg(0xB2) & 0x20, 0);
  pc::NoteOn(2, 69 + 12);  // an octave up: the next block
  EXPECT_EQ((reg(0xB2) >> 2) & 7, 5);
}

TEST_F(FmDriver, PercussiveModeStartsTheTomTomAndSnareChannelsAtTheirPitches) {
  const auto a = [](int ch) { return reg(static_cast<uint8_t>(0xA0 + ch)); };
  const auto b = [](int ch) { return reg(static_cast<uint8_t>(0xB0 + ch)); };
  const auto fnum = [&](int ch) { return a(ch) | (b(ch) & 3) << 8; };
  const auto block = [&](int ch) { return (b(ch) >> 2) & 7; };
  pc::SetMode(1);
  EXPECT_EQ(fnum(8), 690);  // note 24: 32.7 Hz
  EXPECT_EQ(block(8), 0);
  EXPECT_EQ(fnum(7), 517);  // note 31: 49.0 Hz
  EXPECT_EQ(block(7), 1);
  EXPECT_EQ(reg(0xB7) & 0x20, 0);
  EXPECT_EQ(reg(0xB8) & 0x20, 0);
  pc::NoteOn(9, 60);  // the cymbal sounds at channel 8's pitch
  EXPECT_EQ(fnum(8), 690);
}

TEST_F(FmDriver, PercussiveModePlaysTheDrumsThroughTheRhythmRegister) {
  pc::SetMode(1);
  EXPECT_EQ(reg(0xBD), 0x20);
  pc::NoteOn(6, 36);  // bass drum: channel 6's pitch, no key-on bit
  EXPECT_EQ(reg(0xBD), 0x30);
  EXPECT_EQ(reg(0xB6) & 0x20, 0);
  EXPECT_NE(reg(0xA6), 0);
  pc::NoteOn(10, 60);  // hi-hat
  pc::NoteOn(8, 48);   // tom-tom sets channel 8
  EXPECT_EQ(reg(0xBD), 0x35);
  EXPECT_NE(reg(0xA8), 0);
  pc::NoteOff(6);
  EXPECT_EQ(reg(0xBD), 0x25);
  pc::SetVoiceTimbre(7, kTimbre);  // snare: operator 0's parameters on slot 14h
  EXPECT_EQ(reg(0x34), 0xF2);
  EXPECT_EQ(reg(0x54), 0x4A);
  pc::SetMode(0);
  EXPECT_EQ(reg(0xBD), 0x00);
  pc::NoteOn(10, 60);  // no such voice in melodic mode
  EXPECT_EQ(reg(0xBD), 0x00);
}

}  // namespace
