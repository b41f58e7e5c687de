#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "pc/capture.h"
#include "pc/context.h"
#include "pc/wav.h"
#include "support/machine_fixture.h"
#include "support/sb_ports.h"
#include "support/temp_dir.h"

namespace {

constexpr uint16_t kBase = 0x220;
constexpr uint8_t kTc = 165;  // 10989 Hz

int irqs = 0;
uint64_t irq_time = 0;

void sb_irq() {
  ++irqs;
  irq_time = pc::ctx().timebase.now();
  pc::inportb(kBase + 0x0E);
  pc::outportb(0x20, 0x20);
}

void dsp(uint8_t byte) { test::dsp(kBase, byte); }

void play_block(uint32_t n) { test::play_block(kBase, kTc, n); }

uint16_t dma_count() {
  pc::outportb(0x0C, 0x00);
  const uint8_t lo = pc::inportb(0x03);
  return static_cast<uint16_t>(lo | (pc::inportb(0x03) << 8));
}

uint64_t clocks_for(uint32_t n) { return (n * pc::kPitHz * (256 - kTc) + 999999) / 1000000; }

// Lets time run to t by port accesses, one clock each, so that no wait jumps past it.
void spend_until(uint64_t t) {
  while (pc::ctx().timebase.now() < t) pc::inportb(0x80);
}

class SoundBlaster : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    irqs = 0;
    pc::setvect(0x0D, sb_irq);
    pc::outportb(0x21, pc::inportb(0x21) & ~0x20);
    ASSERT_TRUE(test::reset_dsp(kBase));
  }

  void fill(uint32_t a, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) pc::memory_base()[a + i] = static_cast<uint8_t>(i * 7 + 3);
  }

  // The samples of the stream from its start, up to the first halt.
  std::vector<uint8_t> streamed() {
    std::vector<uint8_t> out;
    pc::PcmRecord r;
    while (machine().streams.pcm.pop(&r)) {
      if (r.kind == pc::kPcmHalt) break;
      if (r.kind == pc::kPcmSamples) out.insert(out.end(), r.samples, r.samples + r.count);
    }
    return out;
  }

  void wait_irq() {
    while (irqs == 0) pc::ctx().timebase.idle();
  }
};

TEST_F(SoundBlaster, ABlockPlaysAtItsRateAndEndsWithTheIrqAndTerminalCount) {
  constexpr uint32_t a = 0x23456, n = 3000;
  fill(a, n);
  test::program_dma(a, n);
  play_block(n);
  const uint64_t t0 = pc::ctx().timebase.now();
  EXPECT_EQ(pc::ctx().sb.time_constant(), kTc);
  // Half way the count has come down by the bytes played.
  spend_until(t0 + clocks_for(n / 2));
  const uint16_t mid = dma_count();
  EXPECT_NEAR(static_cast<int>(mid), static_cast<int>(n - 1 - n / 2), 3);
  EXPECT_EQ(irqs, 0);
  wait_irq();
  EXPECT_EQ(irq_time, t0 + clocks_for(n));
  EXPECT_EQ(dma_count(), 0xFFFF);
  EXPECT_EQ(pc::ctx().dma.address(1), static_cast<uint16_t>(a + n));
  const std::vector<uint8_t> bytes = streamed();
  ASSERT_EQ(bytes.size(), n);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), pc::memory_base() + a));
}

TEST_F(SoundBlaster, TheAddressWrapsWithinItsPage) {
  fill(0x10000, 0x10000);
  test::program_dma(0x1FFF0, 32);
  play_block(32);
  wait_irq();
  const std::vector<uint8_t> bytes = streamed();
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 16, pc::memory_base() + 0x1FFF0));
  EXPECT_TRUE(std::equal(bytes.begin() + 16, bytes.end(), pc::memory_base() + 0x10000));
  EXPECT_EQ(pc::ctx().dma.address(1), 0x0010);
}

TEST_F(SoundBlaster, HaltStopsTheBlockWithoutAnIrqAndFreezesTheCount) {
  constexpr uint32_t a = 0x30000, n = 2000;
  fill(a, n);
  test::program_dma(a, n);
  play_block(n);
  const uint64_t t0 = pc::ctx().timebase.now();
  spend_until(t0 + clocks_for(500));
  dsp(0xD0);
  const uint16_t count = dma_count();
  EXPECT_NEAR(static_cast<int>(count), static_cast<int>(n - 1 - 500), 3);
  run_ms(500);
  EXPECT_EQ(dma_count(), count);
  EXPECT_EQ(irqs, 0);
  // The stream has the block, then its halt.
  pc::PcmRecord r;
  int samples = 0, halts = 0;
  while (machine().streams.pcm.pop(&r)) {
    samples += r.kind == pc::kPcmSamples ? r.count : 0;
    halts += r.kind == pc::kPcmHalt;
  }
  EXPECT_EQ(samples, static_cast<int>(n));
  EXPECT_EQ(halts, 1);
}

TEST_F(SoundBlaster, AMaskedChannelHoldsTheBlockUntilItIsUnmasked) {
  constexpr uint32_t a = 0x30000, n = 100;
  fill(a, n);
  test::program_dma(a, n);
  pc::outportb(0x0A, 0x05);
  play_block(n);
  run_ms(100);
  EXPECT_EQ(irqs, 0);
  EXPECT_EQ(dma_count(), n - 1);
  pc::outportb(0x0A, 0x01);
  const uint64_t t0 = pc::ctx().timebase.now();
  wait_irq();
  EXPECT_EQ(irq_time, t0 + clocks_for(n));
}

TEST_F(SoundBlaster, AnUnacknowledgedIrqRaisesNoSecondInterrupt) {
  pc::setvect(0x0D, [] {
    ++irqs;
    pc::outportb(0x20, 0x20);  // no read of base+0Eh
  });
  for (int i = 0; i < 2; ++i) {
    test::program_dma(0x30000, 10);
    play_block(10);
    run_ms(10);
  }
  EXPECT_EQ(irqs, 1);
  pc::inportb(kBase + 0x0E);
  test::program_dma(0x30000, 10);
  play_block(10);
  run_ms(10);
  EXPECT_EQ(irqs, 2);
}

TEST_F(SoundBlaster, SpeakerSwitchesGoToTheStream) {
  dsp(0xD1);
  dsp(0xD3);
  pc::PcmRecord r;
  ASSERT_TRUE(machine().streams.pcm.pop(&r));
  EXPECT_EQ(r.kind, pc::kPcmSpeaker);
  EXPECT_EQ(r.value, 1);
  ASSERT_TRUE(machine().streams.pcm.pop(&r));
  EXPECT_EQ(r.value, 0);
  EXPECT_FALSE(pc::ctx().sb.speaker());
}

TEST_F(SoundBlaster, MixerRegistersKeepEveryBitAndLiveInTheMachine) {
  pc::outportb(kBase + 4, 0x22);
  EXPECT_EQ(pc::inportb(kBase + 5), 0x99);  // as the mixer powers up
  pc::outportb(kBase + 5, 0x5B);
  pc::outportb(kBase + 4, 0x04);
  pc::outportb(kBase + 5, 0xEE);
  pc::outportb(kBase + 4, 0x22);
  EXPECT_EQ(pc::inportb(kBase + 5), 0x5B);
  EXPECT_EQ(machine().sound.mixer[0x04], 0xEE);
  pc::MixerWrite w;
  ASSERT_TRUE(machine().streams.mixer.pop(&w));
  EXPECT_EQ(w.reg, 0x22);
  EXPECT_EQ(w.value, 0x5B);
  // Register 00h puts the power-on values back.
  pc::outportb(kBase + 4, 0x00);
  pc::outportb(kBase + 5, 0x00);
  pc::outportb(kBase + 4, 0x04);
  EXPECT_EQ(pc::inportb(kBase + 5), 0x99);
}

TEST_F(SoundBlaster, TheStreamDropsAndCountsWhenTheFrontEndLagsBehind) {
  auto& ring = machine().streams.mixer;
  for (uint32_t i = 0; i < ring.kSize + 5; ++i) {
    pc::outportb(kBase + 4, 0x04);
    pc::outportb(kBase + 5, static_cast<uint8_t>(i));
  }
  EXPECT_EQ(ring.head.load() - ring.tail.load(), ring.kSize);
  EXPECT_EQ(ring.dropped.load(), 5u);
  pc::MixerWrite w;
  ASSERT_TRUE(ring.pop(&w));
  EXPECT_EQ(w.value, 0);  // the oldest records are kept
}

class ConfiguredSoundBlaster : public test::MachineTest {
 protected:
  ConfiguredSoundBlaster() {
    settings_.sb_base = 0x240;
    settings_.sb_irq = 7;
  }
};

TEST_F(ConfiguredSoundBlaster, AnswersAtItsOwnBasePortAndIrq) {
  EXPECT_FALSE(test::reset_dsp(0x220));
  ASSERT_TRUE(test::reset_dsp(0x240));
  pc::setvect(0x0F, [] {
    ++irqs;
    pc::inportb(0x24E);
    pc::outportb(0x20, 0x20);
  });
  irqs = 0;
  pc::outportb(0x21, pc::inportb(0x21) & ~0x80);
  test::program_dma(0x30000, 10);
  pc::outportb(0x24C, 0x14);
  pc::outportb(0x24C, 9);
  pc::outportb(0x24C, 0);
  run_ms(10);
  EXPECT_EQ(irqs, 1);
}

class NoSoundCard : public test::MachineTest {
 protected:
  NoSoundCard() { settings_.sound_card = 0; }
};

TEST_F(NoSoundCard, NothingAnswersAtTheBasePort) {
  EXPECT_FALSE(test::reset_dsp(0x220));
  EXPECT_EQ(pc::inportb(0x225), 0xFF);
}

class CapturedSoundBlaster : public test::MachineTest {
 protected:
  CapturedSoundBlaster() {
    snprintf(settings_.capture_dir, sizeof settings_.capture_dir, "%s", dir_.path().c_str());
  }
  test::TempDir dir_;
};

TEST_F(CapturedSoundBlaster, ThePlayedBytesGoToAWaveFileWhoseHeaderIsAlwaysRight) {
  ASSERT_TRUE(test::reset_dsp(kBase));
  for (uint32_t i = 0; i < 400; ++i) pc::memory_base()[0x30000 + i] = static_cast<uint8_t>(i);
  test::program_dma(0x30000, 400);
  play_block(400);
  spend_until(pc::ctx().timebase.now() + pc::ms_to_clocks(20));  // part of the block
  dsp(0xD0);
  pc::capture_flush();
  std::ifstream in(dir_.file("effects-1.wav"), std::ios::binary);
  const std::vector<uint8_t> wav((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(wav.size(), pc::kWavHeaderSize);
  const uint32_t played = static_cast<uint32_t>(wav.size() - pc::kWavHeaderSize);
  EXPECT_NEAR(played, 20 * 10989 / 1000, 2);
  const auto header = pc::wav_header(10989, 1, 8, played);
  EXPECT_TRUE(std::equal(header.begin(), header.end(), wav.begin()));
  for (uint32_t i = 0; i < played; ++i) EXPECT_EQ(wav[pc::kWavHeaderSize + i], static_cast<uint8_t>(i));
}

}  // namespace
