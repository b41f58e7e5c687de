#include <gtest/gtest.h>

#include <vector>

#include "pc/context.h"
#include "support/machine_fixture.h"

namespace {

using test::MachineTest;

std::vector<uint8_t> bytes;

void recording_handler() {
  bytes.push_back(pc::inportb(0x60));
  pc::outportb(0x20, 0x20);
}

class Keyboard : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    bytes.clear();
  }
  pc::Keyboard& kbd() { return pc::ctx().keyboard; }
};

TEST_F(Keyboard, AHookedHandlerGetsTheSetOneBytesInOrder) {
  pc::setvect(9, recording_handler);
  kbd().press(0x1E, 0);                                     // A down
  kbd().press(0x48, pc::kKeyExtended);                      // grey Up
  kbd().press(0x48, pc::kKeyExtended | pc::kKeyRelease);    // grey Up released
  kbd().press(0x1E, pc::kKeyRelease);
  kbd().press(0x45, pc::kKeyPause);
  run_ms(50);
  const std::vector<uint8_t> want = {0x1E, 0xE0, 0x48, 0xE0, 0xC8, 0x9E,
                                     0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5};
  EXPECT_EQ(bytes, want);
}

TEST_F(Keyboard, AHeldKeyRepeatsAfterHalfASecond) {
  pc::setvect(9, recording_handler);
  kbd().press(0x39, 0);
  run_ms(400);
  EXPECT_EQ(bytes.size(), 1u);
  run_ms(1000);  // 1.4 s held: repeats from 0.5 s at 10.9 a second
  EXPECT_GE(bytes.size(), 10u);
  EXPECT_LE(bytes.size(), 12u);
  for (uint8_t b : bytes) EXPECT_EQ(b, 0x39);
  kbd().press(0x39, pc::kKeyRelease);
  run_ms(1000);
  EXPECT_EQ(bytes.back(), 0xB9);
  const size_t n = bytes.size();
  run_ms(1000);
  EXPECT_EQ(bytes.size(), n);
}

TEST_F(Keyboard, BiosBufferGivesAsciiAndScanCodes) {
  kbd().press(0x1E, 0);
  kbd().press(0x1E, pc::kKeyRelease);
  kbd().press(0x1C, 0);
  kbd().press(0x1C, pc::kKeyRelease);
  kbd().press(0x48, pc::kKeyExtended);
  kbd().press(0x48, pc::kKeyExtended | pc::kKeyRelease);
  run_ms(50);
  EXPECT_NE(pc::kbhit(), 0);
  EXPECT_EQ(pc::bioskey(0), 0x1E61);
  EXPECT_EQ(pc::getch(), '\r');
  EXPECT_EQ(pc::getch(), 0);
  EXPECT_EQ(pc::getch(), 0x48);
  EXPECT_EQ(pc::kbhit(), 0);
}

TEST_F(Keyboard, GetchWaitsForAScriptedKey) {
  pc::KeyboardState& k = machine().keyboard;
  k.script[0] = {pc::ms_to_clocks(2000), 0x2D, 0};
  k.script_count = 1;
  pc::ctx().timebase.reschedule();
  EXPECT_EQ(pc::getch(), 'x');
  EXPECT_GE(pc::ctx().timebase.now(), pc::ms_to_clocks(2000));
}

}  // namespace
