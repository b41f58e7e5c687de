#include "pc/multiplex.h"

#include <gtest/gtest.h>

#include "pc/context.h"
#include "support/machine_fixture.h"

namespace {

using Multiplex = test::MachineTest;

void answer_7a(pc::REGS& r, pc::SREGS& s) {
  r.h.al = 0xFF;
  s.es = 0x1234;
}

TEST_F(Multiplex, ACallReachesTheServiceThatClaimedItsNumber) {
  pc::ctx().multiplex.claim(0x7A, answer_7a);
  pc::REGS r{};
  pc::SREGS s{};
  r.x.ax = 0x7A00;
  pc::int86x(0x2F, &r, &r, &s);
  EXPECT_EQ(r.h.al, 0xFF);
  EXPECT_EQ(s.es, 0x1234);
}

TEST_F(Multiplex, AnUnclaimedNumberComesBackUnchanged) {
  EXPECT_EQ(pc::getvect(0x2F), pc::far_isr(pc::kMultiplexSegment, pc::kMultiplexEntry));
  pc::REGS r{};
  pc::SREGS s{};
  r.x.ax = 0x7A00;
  r.x.bx = 0x5555;
  pc::int86x(0x2F, &r, &r, &s);
  EXPECT_EQ(r.x.ax, 0x7A00);
  EXPECT_EQ(r.x.bx, 0x5555);
  EXPECT_EQ(s.es, 0);
}

}  // namespace
