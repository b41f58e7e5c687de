#include "sound/mixer.h"

#include <gtest/gtest.h>

#include "pc/context.h"
#include "sound/voice.h"
#include "support/dos_folder.h"

namespace {

class Mixer : public test::DosFolderTest {
 protected:
  uint8_t reg(uint8_t r) { return machine().sound.mixer[r]; }
  size_t mixer_writes() {
    auto& ring = machine().streams.mixer;
    return ring.head.load() - ring.tail.load();
  }
};

TEST_F(Mixer, SettingsComeFromTheConfigurationFile) {
  struct Case {
    std::string cfg;
    int16_t card, irq, base, dma;
  } cases[] = {
      {std::string("\x02\x07\x03\x01\x03", 5), 2, 7, 0x240, 1},
      {std::string("\x01\x0A\x05\x02", 4), 1, 10, 0x260, 2},
      {std::string("\x02\x05\x09\x01\x00", 5), 2, 5, 0x220, 1},  // an index past the table
      {std::string("\x02\x07\x03", 3), 0, 5, 0x220, 1},          // short: no effects card
      // The timer's and the keyboard's lines, and no line at all, mean IRQ 5.
      {std::string("\x02\x00\x01\x01", 4), 2, 5, 0x220, 1},
      {std::string("\x02\x01\x01\x01", 4), 2, 5, 0x220, 1},
      {std::string("\x02\x10\x01\x01", 4), 2, 5, 0x220, 1},
      {std::string("\x02\xFF\x01\x01", 4), 2, 5, 0x220, 1},
      {std::string("\x02\x02\x01\x01", 4), 2, 2, 0x220, 1},
      {std::string("\x02\x0F\x01\x01", 4), 2, 15, 0x220, 1},
  };
  for (const Case& c : cases) {
    write("game/vorlask.cfg", c.cfg);
    int16_t irq = -1, base = -1;
    sound::GetFXSetting(&irq, &base);
    EXPECT_EQ(sound::voicecard, c.card) << c.cfg.size();
    EXPECT_EQ(irq, c.irq);
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(sound::DMAChannel, c.dma);
  }
}

TEST_F(Mixer, NoConfigurationFileMeansNoEffectsCard) {
  sound::voicecard = sound::SOUNDBLASTERPRO;
  int16_t irq = -1, base = -1;
  sound::GetFXSetting(&irq, &base);
  EXPECT_EQ(sound::voicecard, sound::NONE);
  EXPECT_EQ(irq, 5);
  EXPECT_EQ(base, 0x220);
}

TEST_F(Mixer, VolumesAreTakenModuloEightAndTheMasterIsPutBackExactly) {
  sound::voicecard = sound::SOUNDBLASTERPRO;
  sound::SBBASE = 0x220;
  pc::outportb(0x224, 0x22);
  pc::outportb(0x225, 0x5B);  // bits outside the volume fields too
  pc::outportb(0x224, 0x04);
  pc::outportb(0x225, 0xA4);
  sound::StartControl();
  EXPECT_EQ(sound::OldVolumeLeft, 5);
  EXPECT_EQ(sound::OldVolumeRight, 2);
  EXPECT_EQ(reg(0x04), 0xEE);
  EXPECT_EQ(reg(0x22), 0xCC);
  int16_t l = 0, r = 0;
  sound::GetMasterVolume(&l, &r);
  EXPECT_EQ(l, 6);
  EXPECT_EQ(r, 6);
  sound::SetVolume(9, 10);
  EXPECT_EQ(reg(0x04), 1 * 32 + 2 * 2);
  sound::EndControl();
  EXPECT_EQ(reg(0x22), 0x5B);
  EXPECT_EQ(reg(0x04), 0xA4);
}

TEST_F(Mixer, APlainSoundBlasterTouchesNoMixerPort) {
  sound::voicecard = sound::SOUNDBLASTER;
  const size_t before = mixer_writes();
  sound::StartControl();
  sound::SetVolume(1, 1);
  sound::SetMasterVolume(1, 1);
  int16_t l = 9, r = 9;
  sound::GetVolume(&l, &r);
  sound::EndControl();
  EXPECT_EQ(mixer_writes(), before);
  EXPECT_EQ(l, 9);
  EXPECT_EQ(r, 9);
}

TEST_F(Mixer, PanningFollowsTheSourcesColumn) {
  sound::voicecard = sound::SOUNDBLASTERPRO;
  sound::SBBASE = 0x220;
  const struct {
    int16_t x;
    uint8_t volume;
  } cases[] = {{0, 0xE6}, {139, 0xE6}, {140, 0xEE}, {180, 0xEE}, {181, 0x6E}, {319, 0x6E}};
  for (const auto& c : cases) {
    sound::SetPanning(c.x);
    EXPECT_EQ(reg(0x04), c.volume) << c.x;
  }
}

}  // namespace
