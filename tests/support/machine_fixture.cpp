#include "support/machine_fixture.h"

#include "pc/boot.h"
#include "pc/context.h"
#include "support/wait.h"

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

void MachineTest::run_ms(uint64_t ms) { wait_ms(ms); }

}  // namespace test
