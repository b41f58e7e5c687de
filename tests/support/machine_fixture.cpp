#include "support/machine_fixture.h"

#include "pc/boot.h"
#include "pc/context.h"

namespace test {

MachineTest::MachineTest() {
  settings_ = pc::default_settings();
  settings_.virtual_time = 1;
  settings_.headless = 1;
  settings_.start_unix_time = 802008000;
}

void MachineTest::SetUp() { pc::boot_standalone(settings_); }

void MachineTest::TearDown() { pc::shutdown(); }

pc::Machine& MachineTest::machine() { return *pc::ctx().machine; }

void MachineTest::run_ms(uint64_t ms) {
  pc::Timebase& tb = pc::ctx().timebase;
  const uint64_t end = tb.now() + pc::ms_to_clocks(ms);
  while (tb.now() < end) tb.idle();
}

}  // namespace test
