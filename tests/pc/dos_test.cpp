#include "pc/dos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "pc/context.h"
#include "support/machine_fixture.h"

namespace {

class Dos : public test::MachineTest {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    MachineTest::SetUp();
  }

  pc::REGS call(uint8_t ah, uint8_t al = 0) {
    pc::REGS r{};
    r.h.ah = ah;
    r.h.al = al;
    pc::int86x(0x21, &r, &r, &s_);
    return r;
  }
  pc::SREGS s_{};
};

void handler() {}

TEST_F(Dos, SetsAndGetsVectors) {
  s_.ds = 0x1234;
  pc::REGS r{};
  r.x.ax = 0x2560;
  r.x.dx = 0x5678;
  pc::int86x(0x21, &r, &r, &s_);
  EXPECT_EQ(pc::getvect(0x60), pc::far_isr(0x1234, 0x5678));
  EXPECT_EQ(r.x.cflag, 0);

  pc::setvect(0x61, handler);
  const pc::far_isr where = pc::getvect(0x61);
  r = call(0x35, 0x61);
  EXPECT_EQ(s_.es, where.seg());
  EXPECT_EQ(r.x.bx, where.off());
  EXPECT_EQ(r.x.cflag, 0);
}

TEST_F(Dos, AnswersVersionFive) {
  const pc::REGS r = call(0x30);
  EXPECT_EQ(r.h.al, 5);
  EXPECT_EQ(r.h.ah, 0);
}

TEST_F(Dos, DateAndTimeFollowTheMachineClock) {
  // The fixture's clock starts on Thursday 1 June 1995 at noon.
  pc::REGS r = call(0x2A);
  EXPECT_EQ(r.x.cx, 1995);
  EXPECT_EQ(r.h.dh, 6);
  EXPECT_EQ(r.h.dl, 1);
  EXPECT_EQ(r.h.al, 4);
  run_ms(61500);
  r = call(0x2C);
  EXPECT_EQ(r.h.ch, 12);
  EXPECT_EQ(r.h.cl, 1);
  EXPECT_EQ(r.h.dh, 1);
  EXPECT_EQ(r.h.dl, 0);
}

TEST_F(Dos, RefusesUnknownFunctions) {
  for (uint8_t ah : {0x01, 0x3D, 0xFF}) {
    const pc::REGS r = call(ah);
    EXPECT_EQ(r.x.ax, 1) << int(ah);
    EXPECT_EQ(r.x.cflag, 1) << int(ah);
    EXPECT_TRUE(r.x.flags & pc::kCarryFlag) << int(ah);
  }
  // A later call that succeeds clears the carry again.
  pc::REGS r{};
  r.x.cflag = 1;
  r.h.ah = 0x30;
  pc::int86(0x21, &r, &r);
  EXPECT_EQ(r.x.cflag, 0);
}

}  // namespace
