#include <gtest/gtest.h>

#include "pc/context.h"
#include "support/machine_fixture.h"

namespace {

using Mpu401 = test::MachineTest;

uint8_t command(uint8_t cmd) {
  pc::outportb(0x331, cmd);
  return (pc::inportb(0x331) & 0x80) ? 0 : pc::inportb(0x330);
}

TEST_F(Mpu401, CommandsAreAcknowledgedAndUartModePassesBytesOn) {
  EXPECT_EQ(pc::inportb(0x331) & 0xC0, 0x80);  // ready, nothing to read
  pc::outportb(0x330, 0x90);  // not in UART mode: no MIDI
  EXPECT_EQ(command(0xFF), 0xFE);
  EXPECT_EQ(command(0x3F), 0xFE);
  EXPECT_TRUE(pc::ctx().mpu.uart());
  const uint64_t t0 = pc::ctx().timebase.now();
  for (uint8_t b : {0x90, 0x3C, 0x64}) pc::outportb(0x330, b);
  pc::MidiByte m;
  for (uint8_t want : {0x90, 0x3C, 0x64}) {
    ASSERT_TRUE(machine().streams.midi.pop(&m));
    EXPECT_EQ(m.value, want);
  }
  EXPECT_EQ(m.time, t0 + 3);
  EXPECT_FALSE(machine().streams.midi.pop(&m));
  // In UART mode only a reset is a command.
  pc::outportb(0x331, 0x3F);
  EXPECT_EQ(pc::inportb(0x331) & 0x80, 0x80);
  EXPECT_EQ(command(0xFF), 0xFE);
  EXPECT_FALSE(pc::ctx().mpu.uart());
}

}  // namespace
