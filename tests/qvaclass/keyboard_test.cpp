// The key tables, fed by scan codes that the machine's keyboard delivers on
// interrupt 9.
#include "qvaclass/keyboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pc/context.h"
#include "pc/cpu.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "support/machine_fixture.h"

namespace {

constexpr uint8_t kA = 0x1E, kUp = 0x48, kCtrl = 0x1D, kAlt = 0x38;

class Keys : public test::MachineTest {
 protected:
  void SetUp() override {
    test::MachineTest::SetUp();
    std::memset(_KS, 0, sizeof _KS);
    std::memset(_KE, 0, sizeof _KE);
    _KBHIT = 0;
    setNewKBDInt();
  }
  void TearDown() override {
    setOldKBDInt();
    test::MachineTest::TearDown();
  }
  void down(uint8_t code, uint8_t flags = 0) {
    pc::ctx().keyboard.press(code, flags);
    run_ms(10);
  }
  void up(uint8_t code, uint8_t flags = 0) { down(code, flags | pc::kKeyRelease); }
};

TEST_F(Keys, MakeAndBreak) {
  down(kA);
  EXPECT_EQ(_KS[kA], 1);
  EXPECT_EQ(_KE[kA], 1);
  EXPECT_EQ(_KBHIT, kA);
  up(kA);
  EXPECT_EQ(_KS[kA], 0);
  EXPECT_EQ(_KE[kA], 1) << "the latch waits for its reader";
  EXPECT_EQ(_KBHIT, kA) << "the last key stays after its release";
  down(kUp);
  EXPECT_EQ(_KBHIT, kUp);
  EXPECT_EQ(_KS[kA], 0);
}

TEST_F(Keys, TypematicRepeatLatchesOnce) {
  down(kA);
  ASSERT_EQ(_KE[kA], 1);
  _KE[kA] = 0;  // the reader takes the press
  run_ms(2000);  // half a second of delay, then repeats at 10.9 a second
  EXPECT_EQ(_KS[kA], 1);
  EXPECT_EQ(_KE[kA], 0);
  up(kA);
  down(kA);
  EXPECT_EQ(_KE[kA], 1);
}

TEST_F(Keys, ExtendedKeysLandOnTheEntriesOfTheirTwins) {
  struct Case {
    const char* name;
    uint8_t code;
  };
  for (const Case& c : {Case{"grey Up", kUp}, Case{"right Ctrl", kCtrl}, Case{"right Alt", kAlt}}) {
    SCOPED_TRACE(c.name);
    _KS[0x60] = 1;
    down(c.code, pc::kKeyExtended);
    EXPECT_EQ(_KS[c.code], 1);
    EXPECT_EQ(_KBHIT, c.code);
    EXPECT_EQ(_KS[0x60], 0) << "E0h reads as the break code of 60h";
    up(c.code, pc::kKeyExtended);
    EXPECT_EQ(_KS[c.code], 0);
  }
}

TEST_F(Keys, PausePrefixE1hClearsEntry61h) {
  _KS[0x61] = 1;
  pc::ctx().keyboard.press(0x45, pc::kKeyPause);  // E1 1D 45 E1 9D C5
  run_ms(20);
  EXPECT_EQ(_KS[0x61], 0);
  EXPECT_EQ(_KS[0x1D], 0);
  EXPECT_EQ(_KS[0x45], 0);
  EXPECT_EQ(_KE[0x1D], 1);
  EXPECT_EQ(_KE[0x45], 1);
  EXPECT_EQ(_KBHIT, 0x45);
}

TEST_F(Keys, TheBiosSeesNothingWhileHooked) {
  down(kA);
  up(kA);
  EXPECT_EQ(pc::bioskey(1), 0);
}

TEST_F(Keys, HookAndUnhookKeepTheTables) {
  const pc::far_isr bios = oldKBD;
  EXPECT_NE(pc::getvect(9), bios);
  down(kA);
  setOldKBDInt();
  EXPECT_EQ(pc::getvect(9), bios);
  up(kA);  // seen by the BIOS only
  EXPECT_EQ(_KS[kA], 1) << "a key released while unhooked stays down";
  EXPECT_EQ(_KE[kA], 1);
  _KE[kA] = 0;
  setNewKBDInt();
  EXPECT_EQ(oldKBD, bios);
  down(kA);
  EXPECT_EQ(_KE[kA], 0) << "to the tables the key never went up";
  up(kA);
  EXPECT_EQ(_KS[kA], 0);
}

}  // namespace
