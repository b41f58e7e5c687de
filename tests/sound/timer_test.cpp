#include "sound/timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "datagen/formats/midi.h"
#include "pc/bios.h"
#include "pc/context.h"
#include "pc/farheap.h"
#include "sound/midi.h"
#include "support/machine_fixture.h"

namespace {

constexpr uint64_t kTickClocks = 8192;

class Timer : public test::MachineTest {
 protected:
  static uint32_t bios_ticks() { return pc::peek32(pc::kBiosTicks); }
  static void wait_ticks(uint32_t n) {
    const uint32_t t = sound::getclock();
    while (sound::getclock() - t < n) pc::ctx().timebase.idle();
  }
};

TEST_F(Timer, TheClockStartsAtZeroAndItsFirstTickGoesToTheBios) {
  const uint32_t bios = bios_ticks();
  sound::initint8();
  EXPECT_EQ(sound::getclock(), 0u);
  EXPECT_EQ(pc::ctx().pit.divisor(), 8192u);
  wait_ticks(1);
  EXPECT_EQ(bios_ticks(), bios + 1);
  wait_ticks(7);
  EXPECT_EQ(bios_ticks(), bios + 1);
  wait_ticks(1);
  EXPECT_EQ(bios_ticks(), bios + 2);
  sound::closeint8();
}

TEST_F(Timer, TicksAt145HzWithTheBiosGettingOneInEight) {
  const uint32_t bios = bios_ticks();
  sound::initint8();
  run_ms(10000);
  const uint32_t ticks = sound::getclock();
  EXPECT_GE(ticks, 1456u);
  EXPECT_LE(ticks, 1457u);
  EXPECT_EQ(bios_ticks() - bios, (ticks + 7) / 8);
  sound::closeint8();
}

TEST_F(Timer, ASongStepLongerThanATickLosesNoTick) {
  // One event of 12000 bytes: its step takes about three ticks of port accesses.
  std::string length;
  formats::put_varlen(length, 12000);
  formats::MidiEvent sysex{0, {0xF0}};
  sysex.bytes.insert(sysex.bytes.end(), length.begin(), length.end());
  sysex.bytes.insert(sysex.bytes.end(), 12000, 0x11);
  const std::string file = formats::midi_file(96, {{sysex, formats::midi_end_of_track()}});
  auto* song = static_cast<sound::FileImage*>(pc::farmalloc(sizeof(sound::FileImage) + file.size()));
  song->size = static_cast<uint32_t>(file.size());
  std::copy(file.begin(), file.end(), song->bytes());
  pc::outportb(0x331, 0x3F);  // UART mode
  const uint32_t bios = bios_ticks();
  sound::initint8();
  const uint64_t t0 = pc::ctx().timebase.now();
  ASSERT_EQ(sound::startMID(song, nullptr), 0);
  run_ms(1000);
  const uint64_t elapsed = (pc::ctx().timebase.now() - t0) / kTickClocks;
  EXPECT_EQ(sound::ifmidi, 0);  // the song was played
  EXPECT_NEAR(sound::getclock(), elapsed, 1);
  EXPECT_EQ(bios_ticks() - bios, (sound::getclock() + 7) / 8);
  // The bytes of the step went out over more than two ticks.
  std::vector<uint64_t> times;
  pc::MidiByte b;
  while (machine().streams.midi.pop(&b)) times.push_back(b.time);
  ASSERT_GT(times.size(), 12000u);
  EXPECT_GT(times[12000] - times[0], 2 * kTickClocks);
  sound::closeint8();
}

TEST_F(Timer, AfterCloseTheBiosRateIsBackAndTheClockStands) {
  sound::initint8();
  wait_ticks(20);
  sound::closeint8();
  const uint32_t clock = sound::getclock();
  const uint32_t bios = bios_ticks();
  run_ms(10000);
  EXPECT_EQ(sound::getclock(), clock);
  EXPECT_EQ(pc::ctx().pit.divisor(), 65536u);
  EXPECT_NEAR(bios_ticks() - bios, 182, 1);
}

}  // namespace
