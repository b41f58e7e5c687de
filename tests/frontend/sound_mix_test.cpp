// The speakers' mix in virtual time, block by block: the soundfont is loaded
// only for a machine whose MIDI line is in use, and the line's bytes wait for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "speakers.h"

namespace {

using frontend::SoundMix;

constexpr uint32_t kFrames = 256;
constexpr uint64_t kMs = pc::kPitHz / 1000;

std::unique_ptr<pc::Machine> machine() {
  auto m = std::make_unique<pc::Machine>();
  m->settings.virtual_time = 1;
  return m;
}

// Blocks of mix at the machine's clock, moved on a block each; the loudest sample.
int peak(SoundMix& mix, pc::Machine& m, int blocks) {
  std::vector<int16_t> out(2 * kFrames);
  int loudest = 0;
  for (int i = 0; i < blocks; ++i) {
    mix.fill(out.data(), kFrames);
    m.virtual_now += kFrames * pc::kPitHz / frontend::kSampleRate;
    for (const int16_t v : out) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
  }
  return loudest;
}

TEST(SoundMix, NoMidiLineInUseLoadsNoSoundfont) {
  auto m = machine();
  SoundMix mix(m.get());
  peak(mix, *m, 40);
  EXPECT_EQ(mix.midi(), SoundMix::Midi::kUnused);
}

TEST(SoundMix, UartModeLoadsTheSoundfont) {
  auto m = machine();
  m->sound.mpu_uart = 1;
  SoundMix mix(m.get());
  peak(mix, *m, 1);
  EXPECT_NE(mix.midi(), SoundMix::Midi::kUnused);
  mix.wait_for_midi();
  EXPECT_EQ(mix.midi(), SoundMix::Midi::kReady);
}

TEST(SoundMix, ANoteSentWhileTheSoundfontLoadsPlaysOnceItIsReady) {
  auto m = machine();
  SoundMix mix(m.get());
  for (uint8_t b : {0xC0, 0x00, 0x90, 0x3C, 0x64}) m->streams.midi.push(pc::MidiByte{1 * kMs, b, {}});
  peak(mix, *m, 1);  // the first block finds the byte and begins the load
  mix.wait_for_midi();
  ASSERT_EQ(mix.midi(), SoundMix::Midi::kReady);
  EXPECT_GT(peak(mix, *m, 10), 1000);
}

}  // namespace
