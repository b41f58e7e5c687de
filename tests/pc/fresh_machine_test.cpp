#include <gtest/gtest.h>

#include "pc/cpu.h"
#include "pc/ports.h"
#include "support/machine_fixture.h"

namespace {

using FreshMachine = test::MachineTest;

TEST_F(FreshMachine, NoKeyIsDownAndNoneRepeats) {
  pc::disable();  // a byte from the keyboard would stay in the controller
  run_ms(2000);   // past the typematic delay and many repeat periods
  EXPECT_EQ(pc::inportb(0x64) & 0x01, 0);
}

}  // namespace
