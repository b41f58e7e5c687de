#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pc/capture.h"
#include "pc/context.h"
#include "pc/fmdriver.h"
#include "support/machine_fixture.h"
#include "support/temp_dir.h"

namespace {

using Opl = test::MachineTest;

void reg(uint8_t index, uint8_t value) {
  pc::outportb(0x388, index);
  pc::outportb(0x389, value);
}

uint8_t status() { return pc::inportb(0x388); }

// The usual detection: timers reset, timer 1 started at FFh, a wait of more than
// 80 us spent reading the status port, then both statuses compared.
bool detect() {
  reg(0x04, 0x60);
  reg(0x04, 0x80);
  const uint8_t before = status();
  reg(0x02, 0xFF);
  reg(0x04, 0x21);
  for (int i = 0; i < 120; ++i) status();
  const uint8_t after = status();
  reg(0x04, 0x60);
  reg(0x04, 0x80);
  return (before & 0xE0) == 0x00 && (after & 0xE0) == 0xC0;
}

TEST_F(Opl, TheUsualDetectionFindsTheChip) { EXPECT_TRUE(detect()); }

TEST_F(Opl, TimersOverflowAfterTheirStepsUnlessMasked) {
  pc::Timebase& tb = pc::ctx().timebase;
  struct Case {
    uint8_t preset_reg, preset, control, flag;
    uint64_t us;
  };
  const Case cases[] = {
      {0x02, 0xF0, 0x01, 0xC0, 16 * 80},   // timer 1: 16 steps of 80 us
      {0x03, 0xFE, 0x02, 0xA0, 2 * 320},   // timer 2: 2 steps of 320 us
      {0x02, 0x00, 0x41, 0x00, 256 * 80},  // timer 1 masked: no flag
  };
  for (const Case& c : cases) {
    reg(0x04, 0x80);
    reg(c.preset_reg, c.preset);
    const uint64_t t0 = tb.now();
    reg(0x04, c.control);
    const uint64_t due = t0 + 1 + c.us * pc::kPitHz / 1000000;
    while (tb.now() + 2 < due) EXPECT_EQ(status() & 0xE0, 0) << int(c.preset);
    while (tb.now() < due + 2) status();
    EXPECT_EQ(status() & 0xE0, c.flag) << int(c.preset);
    reg(0x04, 0x00);
  }
  // Bit 7 of register 04h clears the flags.
  reg(0x02, 0xFF);
  reg(0x04, 0x01);
  tb.idle();
  EXPECT_EQ(status() & 0xE0, 0xC0);
  reg(0x04, 0x80);
  EXPECT_EQ(status() & 0xE0, 0x00);
}

TEST_F(Opl, RegisterWritesGoToTheStreamWithTheirTimes) {
  const uint64_t t0 = pc::ctx().timebase.now();
  reg(0xA0, 0x41);
  reg(0xB0, 0x32);
  pc::FmWrite w;
  ASSERT_TRUE(machine().streams.fm.pop(&w));
  EXPECT_EQ(w.reg, 0xA0);
  EXPECT_EQ(w.value, 0x41);
  EXPECT_EQ(w.time, t0 + 2);
  ASSERT_TRUE(machine().streams.fm.pop(&w));
  EXPECT_EQ(w.reg, 0xB0);
  EXPECT_EQ(w.time, t0 + 4);
  EXPECT_EQ(pc::ctx().opl.reg(0xB0), 0x32);
}

class CapturedOpl : public test::MachineTest {
 protected:
  CapturedOpl() { dir_.path().copy(settings_.capture_dir, sizeof settings_.capture_dir - 1); }
  test::TempDir dir_;
};

TEST_F(CapturedOpl, RegisterWritesAreLoggedWithTheirTimes) {
  const uint64_t t0 = pc::ctx().timebase.now();
  reg(0x20, 0x01);
  reg(0xBD, 0x2A);
  pc::capture_flush();
  std::ifstream in(dir_.file("fm.log"));
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_EQ(log.str(), std::to_string(t0 + 2) + " 20 01\n" + std::to_string(t0 + 4) + " BD 2A\n");
}

TEST_F(Opl, TheKitFindsTheChipThroughItsTimers) { EXPECT_EQ(pc::SoundColdInit(0x388), 1); }

TEST_F(Opl, TheKitFindsNoChipWhereNoneAnswers) { EXPECT_EQ(pc::SoundColdInit(0x2C0), 0); }

}  // namespace
