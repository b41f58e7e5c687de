#include <gtest/gtest.h>

#include "pc/bios.h"
#include "pc/context.h"
#include "support/timer.h"
#include "support/machine_fixture.h"

namespace {

using test::MachineTest;

int ticks = 0;
pc::far_isr old_timer;

void counting_timer() {
  ++ticks;
  pc::outportb(0x20, 0x20);
}

void chaining_timer() {
  if (ticks++ % 8 == 0) {
    old_timer();  // the BIOS sends the EOI itself
  } else {
    pc::outportb(0x20, 0x20);
  }
}


class Timebase : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ticks = 0;
  }
};

TEST_F(Timebase, PortAccessCostsOneClockInVirtualTime) {
  pc::Timebase& tb = pc::ctx().timebase;
  const uint64_t t0 = tb.now();
  for (int i = 0; i < 100; ++i) pc::inportb(0x3DA);
  EXPECT_EQ(tb.now() - t0, 100u);
}

TEST_F(Timebase, IdleJumpsToTheNextDeviceEvent) {
  pc::Timebase& tb = pc::ctx().timebase;
  // Nobody watches the retrace: the next event is the BIOS timer's tick.
  tb.idle();
  EXPECT_GE(tb.now(), 65536u);  // plus the port accesses of the BIOS handler
  EXPECT_LT(tb.now(), 65536u + 10);
  // Watching port 3DAh makes its edges events.
  const bool in = pc::inportb(0x3DA) & 0x08;
  tb.idle();
  EXPECT_NE(static_cast<bool>(pc::inportb(0x3DA) & 0x08), in);
  EXPECT_LT(tb.now() - 65536u, pc::kPitHz / 70 + 2);
}

TEST_F(Timebase, HookedTimerAtDivisor8192Counts145TicksASecond) {
  pc::setvect(8, counting_timer);
  test::set_timer_divisor(8192);
  run_ms(10000);
  // 1193182 / 8192 = 145.65 ticks a second.
  EXPECT_GE(ticks, 1456);
  EXPECT_LE(ticks, 1457);
}

TEST_F(Timebase, BiosTickCountsAt18Hz) {
  const uint32_t before = pc::peek32(pc::kBiosTicks);
  run_ms(10000);
  const uint32_t counted = pc::peek32(pc::kBiosTicks) - before;
  EXPECT_GE(counted, 181u);
  EXPECT_LE(counted, 183u);
}

TEST_F(Timebase, ChainingToTheOldHandlerOnceInEightKeepsTheBiosClock) {
  old_timer = pc::getvect(8);
  pc::setvect(8, chaining_timer);
  test::set_timer_divisor(8192);
  const uint32_t before = pc::peek32(pc::kBiosTicks);
  run_ms(10000);
  const uint32_t counted = pc::peek32(pc::kBiosTicks) - before;
  EXPECT_NEAR(static_cast<double>(counted), ticks / 8.0, 1.0);
  EXPECT_TRUE(pc::ctx().cpu.interrupts_enabled());
  pc::setvect(8, old_timer);
  EXPECT_EQ(pc::getvect(8), old_timer);
}

TEST_F(Timebase, NothingIsDeliveredWhileInterruptsAreDisabled) {
  pc::setvect(8, counting_timer);
  test::set_timer_divisor(8192);
  pc::disable();
  run_ms(100);
  EXPECT_EQ(ticks, 0);
  // The pending request merged into one; it is taken at the enable.
  pc::enable();
  EXPECT_EQ(ticks, 1);
}

TEST_F(Timebase, TheLatchedCountFallsWithTime) {
  test::set_timer_divisor(8192);
  pc::outportb(0x43, 0x00);
  const uint8_t lo = pc::inportb(0x40);
  const uint8_t hi = pc::inportb(0x40);
  const uint16_t first = static_cast<uint16_t>(lo | (hi << 8));
  EXPECT_LE(first, 8192);
  EXPECT_GT(first, 8000);
}

}  // namespace
