// A fresh machine, in virtual time, for each unit test.
#pragma once
#include <gtest/gtest.h>

#include "pc/machine.h"

namespace test {

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Settings of the machine SetUp builds; change them in the constructor.
  pc::Settings settings_;
  MachineTest();
  pc::Machine& machine();
  // Lets virtual time run for that many milliseconds, waiting as game code does.
  void run_ms(uint64_t ms);
};

}  // namespace test
