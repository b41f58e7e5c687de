#include <gtest/gtest.h>

#include "pc/context.h"
#include "support/machine_fixture.h"

namespace {

using test::MachineTest;

class Vga : public MachineTest {};

void set_mode(uint8_t mode) {
  pc::REGS r{};
  r.h.ah = 0x00;
  r.h.al = mode;
  pc::int86(0x10, &r, &r);
}

TEST_F(Vga, ModeSetClearsVideoMemoryAndReportsTheMode) {
  pc::MK_FP(0xA000, 0)[100] = 7;
  set_mode(0x13);
  EXPECT_EQ(pc::MK_FP(0xA000, 0)[100], 0);
  EXPECT_EQ(machine().vga.mode, 0x13);
  pc::REGS r{};
  r.h.ah = 0x0F;
  pc::int86(0x10, &r, &r);
  EXPECT_EQ(r.h.al, 0x13);
  // Video memory of the address space is the machine's own.
  pc::MK_FP(0xA000, 0)[5] = 42;
  EXPECT_EQ(machine().vram[5], 42);
  pc::MK_FP(0xB800, 0)[2] = 'x';
  EXPECT_EQ(machine().text[2], 'x');
}

TEST_F(Vga, CursorShapeAndPlaceAreKeptAndAModeSetResetsThem) {
  set_mode(0x03);
  pc::REGS r{};
  r.h.ah = 0x01;
  r.x.cx = 0x2020;
  pc::int86(0x10, &r, &r);
  r.h.ah = 0x02;
  r.h.bh = 0;
  r.h.dh = 24;
  r.h.dl = 79;
  pc::int86(0x10, &r, &r);
  EXPECT_EQ(machine().vga.cursor_shape, 0x2020);
  EXPECT_EQ(machine().vga.cursor_row, 24);
  EXPECT_EQ(machine().vga.cursor_col, 79);
  set_mode(0x03);
  EXPECT_EQ(machine().vga.cursor_shape, 0x0607);
  EXPECT_EQ(machine().vga.cursor_row, 0);
  EXPECT_EQ(machine().vga.cursor_col, 0);
}

TEST_F(Vga, DacComponentsStepAndTheIndexWrapsFrom255To0) {
  set_mode(0x13);
  pc::outportb(0x3C8, 255);
  for (uint8_t v : {1, 2, 3, 4, 5, 6}) pc::outportb(0x3C9, v);
  EXPECT_EQ(machine().vga.dac[765], 1);
  EXPECT_EQ(machine().vga.dac[767], 3);
  EXPECT_EQ(machine().vga.dac[0], 4);
  EXPECT_EQ(machine().vga.dac[2], 6);
  // Values are six bits.
  pc::outportb(0x3C8, 10);
  pc::outportb(0x3C9, 0xFF);
  EXPECT_EQ(machine().vga.dac[30], 63);
  pc::outportb(0x3C7, 255);
  EXPECT_EQ(pc::inportb(0x3C9), 1);
  EXPECT_EQ(pc::inportb(0x3C9), 2);
  EXPECT_EQ(pc::inportb(0x3C9), 3);
  EXPECT_EQ(pc::inportb(0x3C9), 4);
}

TEST_F(Vga, RetraceBitChanges70TimesASecondForAPollingLoop) {
  pc::Timebase& tb = pc::ctx().timebase;
  const uint64_t end = tb.now() + pc::kPitHz;
  int starts = 0;
  bool was = pc::inportb(0x3DA) & 0x08;
  while (tb.now() < end) {
    const bool now_in = pc::inportb(0x3DA) & 0x08;
    if (now_in && !was) ++starts;
    was = now_in;
    tb.idle();
  }
  EXPECT_GE(starts, 69);
  EXPECT_LE(starts, 70);
}

}  // namespace
