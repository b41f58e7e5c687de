// The palette and key helpers: the exact DAC accesses of each palette helper,
// and which key table each key test reads.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fixtures.h"
#include "pc/context.h"
#include "qvaclass/keyboard.h"
#include "screens/keys.h"
#include "screens/palette.h"
#include "support/machine_fixture.h"

namespace {

using Access = screenstest::DacSpy::Access;

// The VGA takes the entry to read at 0x3C7 and the entry to write at 0x3C8; 0x3C9 then passes red,
// green and blue in turn and moves on to the next entry by itself.
constexpr uint16_t kRead = 0x3C7, kWrite = 0x3C8, kData = 0x3C9;

class Helpers : public test::MachineTest {
 protected:
  void SetUp() override {
    test::MachineTest::SetUp();
    // The palette copy is global, so it is refilled before each test. The three channels differ,
    // which exposes a swap: entry 70 is 6, 57, 17. All values stay within the DAC's 0..63.
    for (int i = 0; i < 256; ++i) {
      screens::Palette.red[i] = static_cast<uint8_t>(i % 64);
      screens::Palette.green[i] = static_cast<uint8_t>(63 - i % 64);
      screens::Palette.blue[i] = static_cast<uint8_t>(i / 4);
    }
  }
};

// One step of a fade: index 0, then every entry of the copy times step / 100.
std::vector<Access> fade_step(int step) {
  std::vector<Access> out = {{true, kWrite, 0}};
  for (int c = 0; c < 256; ++c) {
    // The product is formed as an int before the division, so nothing is lost early: 50 at step 30
    // gives 1500 / 100 = 15.
    out.push_back({true, kData, static_cast<uint8_t>(screens::Palette.red[c] * step / 100)});
    out.push_back({true, kData, static_cast<uint8_t>(screens::Palette.green[c] * step / 100)});
    out.push_back({true, kData, static_cast<uint8_t>(screens::Palette.blue[c] * step / 100)});
  }
  return out;
}

TEST_F(Helpers, SetBlackWritesIndex0And768Zeros) {
  // The DAC array is filled directly and before the spy exists, so the log holds only what
  // SetBlack does.
  for (int i = 0; i < 768; ++i) machine().vga.dac[i] = 33;
  screenstest::DacSpy spy;
  screens::SetBlack();
  std::vector<Access> want = {{true, kWrite, 0}};
  want.insert(want.end(), 768, Access{true, kData, 0});
  EXPECT_EQ(spy.log, want);
  for (int i = 0; i < 768; ++i) ASSERT_EQ(machine().vga.dac[i], 0);
}

TEST_F(Helpers, ReadPaletteReadsEveryEntryFromIndex0) {
  for (int i = 0; i < 768; ++i) machine().vga.dac[i] = static_cast<uint8_t>((i * 11) % 64);
  screenstest::DacSpy spy;
  screens::ReadPalette();
  // One index write and 768 data reads make 769 accesses.
  ASSERT_EQ(spy.log.size(), 769u);
  EXPECT_EQ(spy.log[0], (Access{true, kRead, 0}));
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(screens::Palette.red[c], (c * 3 * 11) % 64);
    EXPECT_EQ(screens::Palette.green[c], ((c * 3 + 1) * 11) % 64);
    EXPECT_EQ(screens::Palette.blue[c], ((c * 3 + 2) * 11) % 64);
  }
}

TEST_F(Helpers, FadeFromBlackTakes101StepsFromNothingToTheCopy) {
  screenstest::DacSpy spy;
  screens::FadeFromBlack();
  std::vector<Access> want;
  for (int i = 0; i <= 100; ++i) {
    const auto step = fade_step(i);
    want.insert(want.end(), step.begin(), step.end());
  }
  EXPECT_EQ(spy.log, want);
}

TEST_F(Helpers, FadeToBlackTakes100StepsAndEndsBlackWithoutAZeroStep) {
  screenstest::DacSpy spy;
  screens::FadeToBlack();
  std::vector<Access> want;
  for (int n = 100; n >= 1; --n) {
    const auto step = fade_step(n);
    want.insert(want.end(), step.begin(), step.end());
  }
  EXPECT_EQ(spy.log, want);
  // The last step is 1, and even the brightest value gives 63 * 1 / 100 = 0, so the screen is
  // black without a step 0.
  for (int i = 0; i < 768; ++i) ASSERT_EQ(machine().vga.dac[i], 0) << "c / 100 is 0 for 6-bit values";
}

class KeyHelpers : public test::MachineTest {
 protected:
  void SetUp() override {
    test::MachineTest::SetUp();
    // The key tables and _KBHIT are global, so a key left by one test would answer the next.
    std::memset(_KS, 0, sizeof _KS);
    std::memset(_KE, 0, sizeof _KE);
    _KBHIT = 0;
  }
};

TEST_F(KeyHelpers, HitAnyKeyReadsTheHeldTableAndTheCompactCopyTheLatches) {
  EXPECT_EQ(screens::HitAnyKey(), 0);
  EXPECT_EQ(screens::compact::HitAnyKey(), 0);
  _KE[0x7F] = 1;
  EXPECT_EQ(screens::HitAnyKey(), 0);
  EXPECT_EQ(screens::compact::HitAnyKey(), 1);
  _KE[0x7F] = 0;
  _KS[0] = 1;
  EXPECT_EQ(screens::HitAnyKey(), 1);
  EXPECT_EQ(screens::compact::HitAnyKey(), 0);
}

TEST_F(KeyHelpers, KbdWaitIgnoresAnEarlierKeyAndAnswersTheNextOne) {
  // If KBDWAIT did not drop this value on entry, it would return 0x1E at once instead of the 0x39
  // pressed below.
  setNewKBDInt();
  _KBHIT = 0x1E;  // a key that went down before the call
  pc::ctx().keyboard.press(0x39, 0);
  EXPECT_EQ(screens::KBDWAIT(), 0x39);
  EXPECT_EQ(_KBHIT, 0);
  setOldKBDInt();
}

}  // namespace
