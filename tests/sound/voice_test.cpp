#include "sound/voice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "datagen/formats/voc.h"
#include "fixture.h"
#include "pc/capture.h"
#include "pc/context.h"
#include "pc/farheap.h"
#include "pc/wav.h"
#include "sound/mixer.h"
#include "support/dos_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Runs = std::vector<std::pair<uint8_t, size_t>>;
constexpr uint8_t kTc = 165;

// A voice of n samples, in far memory.
uint8_t* make_voice(const Bytes& samples) {
  auto* v = static_cast<uint8_t*>(pc::farmalloc(static_cast<uint32_t>(samples.size() + 3)));
  v[0] = static_cast<uint8_t>(samples.size());
  v[1] = static_cast<uint8_t>(samples.size() >> 8);
  v[2] = kTc;
  std::copy(samples.begin(), samples.end(), v + 3);
  return v;
}
uint8_t* constant_voice(uint8_t value, size_t n) { return make_voice(Bytes(n, value)); }

Runs runs_of(const Bytes& b) {
  Runs r;
  for (uint8_t v : b) {
    if (r.empty() || r.back().first != v) r.emplace_back(v, 0);
    ++r.back().second;
  }
  return r;
}

class Effects : public test::DosFolderTest {
 protected:
  Effects() {
    const std::string capture = root_ + "/capture";
    std::filesystem::create_directory(capture);
    capture.copy(settings_.capture_dir, sizeof settings_.capture_dir - 1);
  }
  void SetUp() override {
    DosFolderTest::SetUp();
    ASSERT_EQ(sound::initSB(static_cast<int16_t>(settings_.sb_irq), 0x220), 0);
  }
  void TearDown() override {
    sound::closeSB();
    DosFolderTest::TearDown();
  }
  static void wait_ms(uint64_t ms) {
    pc::Timebase& tb = pc::ctx().timebase;
    const uint64_t end = tb.now() + pc::ms_to_clocks(ms);
    while (tb.now() < end) tb.idle();
  }
  static void play_out() {
    while (sound::ifvoc || sound::ifmulti) pc::ctx().timebase.idle();
  }
  // The bytes the card played.
  Bytes played() {
    pc::capture_flush();
    std::ifstream in(root_ + "/capture/effects-1.wav", std::ios::binary);
    Bytes wav((std::istreambuf_iterator<char>(in)), {});
    if (wav.size() < pc::kWavHeaderSize) return {};
    return Bytes(wav.begin() + pc::kWavHeaderSize, wav.end());
  }
};

TEST_F(Effects, OneVoicePlaysItsSamplesUnchanged) {
  Bytes samples(5000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 7 + i / 300);
  sound::playZUB(make_voice(samples));
  EXPECT_EQ(sound::vbuflen[0], 4096);
  EXPECT_EQ(sound::vbuflen[1], 904);
  play_out();
  EXPECT_EQ(played(), samples);
  EXPECT_EQ(sound::vdata[0].voice, nullptr);
}

TEST_F(Effects, TwoOverlappingVoicesPlayTheirMeanThenTheLongerAlone) {
  sound::playZUB(constant_voice(0x40, 6000));
  const uint64_t t0 = pc::ctx().timebase.now();
  wait_ms(100);
  const uint64_t t1 = pc::ctx().timebase.now();
  sound::playZUB(constant_voice(0xC1, 3000));
  play_out();
  const Runs runs = runs_of(played());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].first, 0x40);
  EXPECT_NEAR(runs[0].second, (t1 - t0) * 10989 / pc::kPitHz, 2);  // what played until then
  EXPECT_EQ(runs[1], std::make_pair(uint8_t{0x80}, size_t{3000}));  // (40h + C1h) / 2, dropping the half
  EXPECT_EQ(runs[2], std::make_pair(uint8_t{0x40}, 6000 - 3000 - runs[0].second));
}

TEST_F(Effects, AThirdVoiceDropsTheOlderWhileTheNewerStillSounds) {
  sound::playZUB(constant_voice(0x10, 8000));
  wait_ms(100);
  sound::playZUB(constant_voice(0x50, 4000));
  wait_ms(100);
  sound::playZUB(constant_voice(0xF0, 2000));
  play_out();
  const Runs runs = runs_of(played());
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].first, 0x10);
  EXPECT_EQ(runs[1].first, 0x30);
  EXPECT_EQ(runs[2], std::make_pair(uint8_t{0xA0}, size_t{2000}));  // the third from its start
  EXPECT_EQ(runs[3], std::make_pair(uint8_t{0x50}, 4000 - runs[1].second - 2000));
}

TEST_F(Effects, AThirdVoiceKeepsTheOlderWhenTheNewerHasEnded) {
  sound::playZUB(constant_voice(0x10, 8000));
  wait_ms(100);
  sound::playZUB(constant_voice(0x50, 500));
  wait_ms(100);
  sound::playZUB(constant_voice(0xF0, 2000));
  play_out();
  const Runs runs = runs_of(played());
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1], std::make_pair(uint8_t{0x30}, size_t{500}));
  EXPECT_EQ(runs[2].first, 0x10);
  EXPECT_EQ(runs[3], std::make_pair(uint8_t{0x80}, size_t{2000}));
  EXPECT_EQ(runs[4].first, 0x10);
  size_t total = 0;
  for (const auto& r : runs) total += r.second;
  EXPECT_EQ(total, 8000u);
}

TEST_F(Effects, AVoiceAfterAnEmptyOneStaysWithinItsSamples) {
  // A voice file whose first block holds its header bytes and no sample.
  const std::string empty("Creative Voice File\x1a\x1a\x00\x0a\x01\x29\x11\x01\x02\x00\x00\xa5\x00", 32);
  write("game/empty.wvz", empty);
  sound::FileImage* file = nullptr;
  uint8_t* voice = nullptr;
  ASSERT_EQ(sound::loadVOC("empty.wvz", &file), 0);
  ASSERT_EQ(sound::VOC2ZUB(file, &voice), 0);
  sound::playZUB(voice);
  wait_ms(40);
  sound::playZUB(voice);
  EXPECT_EQ(sound::vdata[0].position, 0u);
  sound::playZUB(constant_voice(0x40, 100));
  play_out();
  EXPECT_EQ(played(), Bytes(100, 0x40));
  pc::farfree(voice);
  pc::farfree(file);
}

TEST_F(Effects, TheCardSeesTheBufferTheRateAndItsInterrupt) {
  sound::playZUB(constant_voice(0x77, 5000));
  const uint32_t a = pc::linear(sound::vbuf[0]);
  pc::Dma& dma = pc::ctx().dma;
  EXPECT_EQ(dma.address(1), static_cast<uint16_t>(a));
  EXPECT_EQ(dma.page(1), a >> 16);
  EXPECT_EQ(dma.count(1), 4095);
  EXPECT_FALSE(dma.masked(1));
  EXPECT_EQ(pc::ctx().sb.time_constant(), kTc);
  EXPECT_TRUE(pc::ctx().sb.speaker());
  EXPECT_EQ(pc::ctx().sb.block_left(), 4096u);
  EXPECT_EQ(sound::ifvoc, 1);
  // The block's interrupt starts the other buffer.
  while (sound::cbuf == 0) pc::ctx().timebase.idle();
  const uint32_t b = pc::linear(sound::vbuf[1]);
  EXPECT_EQ(dma.address(1), static_cast<uint16_t>(b));
  EXPECT_EQ(pc::ctx().sb.block_left(), 904u);
  EXPECT_EQ(pc::ctx().pic.in_service(), 0);
  play_out();
  EXPECT_EQ(dma.count(1), 0xFFFF);
}

TEST_F(Effects, ABufferAcrossA64KPageIsPlayedAsTwoBlocks) {
  sound::closeSB();
  // Conventional memory from 1000h: this pushes the first buffer across 10000h.
  ASSERT_NE(pc::farmalloc(0x10000 - 0x1000 - 0x800), nullptr);
  ASSERT_EQ(sound::initSB(5, 0x220), 0);
  ASSERT_EQ(pc::linear(sound::vbuf[0]), 0xF800u);
  Bytes samples(4096);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 13 + i / 256);
  sound::playZUB(make_voice(samples));
  EXPECT_EQ(sound::restpage, 1);
  EXPECT_EQ(sound::restcount, 2048);
  EXPECT_EQ(pc::ctx().sb.block_left(), 2048u);
  play_out();
  EXPECT_EQ(played(), samples);
}

TEST_F(Effects, StopVoiceEndsThePlayAndFreesTheSlots) {
  sound::playZUB(constant_voice(0x40, 8000));
  wait_ms(100);
  EXPECT_EQ(sound::stopvoice(), 0);
  EXPECT_EQ(sound::ifvoc, 0);
  EXPECT_EQ(sound::ifmulti, 0);
  EXPECT_EQ(sound::vdata[0].voice, nullptr);
  EXPECT_EQ(sound::haltvoice(), 1);  // nothing plays now
  const size_t n = played().size();
  wait_ms(500);
  EXPECT_EQ(played().size(), n);
}

TEST_F(Effects, VoiceFilesAreCheckedBeforeConversion) {
  const std::string good = formats::voc_file(kTc, Bytes{1, 2, 3, 4});
  std::string packed = good, not_sound = good, too_short = good, past_end = good;
  packed[31] = 1;
  not_sound[26] = 2;
  too_short[27] = 1;
  past_end[27] = 8;
  struct Case {
    const char* what;
    std::string file;
    int16_t result;
  } cases[] = {{"good", good, 0},           {"packed", packed, 1},
               {"not sound data", not_sound, 1}, {"length below 2", too_short, 1},
               {"past the end", past_end.substr(0, 32 + 4), 1}, {"header only", good.substr(0, 26), 1}};
  for (const Case& c : cases) {
    write("game/effect.wvz", c.file);
    sound::FileImage* image = nullptr;
    ASSERT_EQ(sound::loadVOC("EFFECT.WVZ", &image), 0) << c.what;
    uint8_t* voice = reinterpret_cast<uint8_t*>(1);
    EXPECT_EQ(sound::VOC2ZUB(image, &voice), c.result) << c.what;
    pc::farfree(image);
    if (c.result != 0) {
      EXPECT_EQ(voice, nullptr) << c.what;
      continue;
    }
    EXPECT_EQ(Bytes(voice, voice + 7), (Bytes{4, 0, kTc, 1, 2, 3, 4}));
  }
}

TEST_F(Effects, AFailedLoadLeavesNothingToConvertOrFreeTwice) {
  write("game/one.wvz", formats::voc_file(kTc, Bytes(100, 0x90)));
  sound::FileImage* temp = nullptr;
  uint8_t* first = nullptr;
  uint8_t* second = nullptr;
  sound::loadVOC("one.wvz", &temp);
  EXPECT_EQ(sound::VOC2ZUB(temp, &first), 0);
  pc::farfree(temp);
  EXPECT_EQ(sound::loadVOC("missing.wvz", &temp), 1);
  EXPECT_EQ(temp, nullptr);
  EXPECT_EQ(sound::VOC2ZUB(temp, &second), 1);
  pc::farfree(temp);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(sound::playZUB(second), 0);
  EXPECT_EQ(sound::ifmulti, 0);
}

// The lines the setup offers: IRQ 2 comes in as the slave's IRQ 9 and reaches
// the library through the BIOS's INT 71h and vector 0Ah, IRQ 10 at vector 72h.
class EffectsOnEveryLine : public Effects, public testing::WithParamInterface<int> {
 protected:
  EffectsOnEveryLine() { settings_.sb_irq = static_cast<uint8_t>(GetParam()); }
};

TEST_P(EffectsOnEveryLine, ALongEffectPlaysToItsEndAndEveryInterruptIsEnded) {
  const int irq = GetParam();
  EXPECT_EQ(pc::ctx().pic.masks() & (1u << irq), 0u);
  Bytes samples(20000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i / 1000 + 0x30);
  sound::playZUB(make_voice(samples));
  const uint64_t limit = pc::ctx().timebase.now() + pc::ms_to_clocks(10000);
  while ((sound::ifvoc || sound::ifmulti) && pc::ctx().timebase.now() < limit) pc::ctx().timebase.idle();
  EXPECT_EQ(sound::ifvoc, 0);
  EXPECT_EQ(played(), samples);
  EXPECT_EQ(pc::ctx().pic.in_service(), 0);
  sound::closeSB();
  EXPECT_NE(pc::ctx().pic.masks() & (1u << irq), 0u);
  ASSERT_EQ(sound::initSB(static_cast<int16_t>(irq), 0x220), 0);  // for the tear-down
}

INSTANTIATE_TEST_SUITE_P(Lines, EffectsOnEveryLine, testing::Values(2, 5, 7, 10),
                         [](const testing::TestParamInfo<int>& i) { return "Irq" + std::to_string(i.param); });

class NoCard : public test::MachineTest {
 protected:
  NoCard() { settings_.sound_card = 0; }
};

TEST_F(NoCard, InitFailsAndVoicesStaySilent) {
  EXPECT_EQ(sound::initSB(5, 0x220), 1);
  EXPECT_EQ(sound::vbuf[0], nullptr);
  EXPECT_EQ(pc::getvect(0x0D), pc::getvect(0x0C));  // no handler installed
  EXPECT_EQ(sound::playZUB(constant_voice(0x40, 100)), 0);
  EXPECT_EQ(sound::ifvoc, 0);
}

}  // namespace
