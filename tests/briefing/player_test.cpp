// The one player, run in-process on small animations: where each step's pace
// counts from, the fades between frames, how each key policy ends a show and
// a hook's answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "briefing/player.h"
#include "qvaclass/keyboard.h"
#include "screens/delta.h"
#include "screens/pace.h"
#include "sound/timer.h"
#include "support/dos_folder.h"

namespace {

using briefing::Show;

// Ticks a fast fade takes: each of its steps writes the DAC's index and 768
// bytes, a port access costing a clock of the 8192 in a tick.
constexpr double kFastFade = 100.5 * 769 / 8192;

// n frames, frame k filling row k in colour k + 1; palette entry 1 is bright.
std::string animation(int n) {
  std::vector<uint8_t> file = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
  for (int i = 0; i < 768; ++i) file.push_back(static_cast<uint8_t>(i < 6 ? 0 : 200));
  std::vector<uint8_t> previous(64000, 0), next(64000, 0);
  for (int k = 0; k < n; ++k) {
    std::memset(next.data() + 320 * (k % 200), k + 1, 320);
    delta::Encoder(previous.data(), next.data(), file);
    previous = next;
  }
  return std::string(file.begin(), file.end());
}

class Player : public test::DosFolderTest {
 protected:
  void SetUp() override {
    test::DosFolderTest::SetUp();
    sound::initint8();
    std::memset(_KS, 0, sizeof _KS);
  }
  void TearDown() override {
    std::memset(_KS, 0, sizeof _KS);
    sound::closeint8();
    test::DosFolderTest::TearDown();
  }
  // The show of anim.qva: 10 ticks a frame after an unheld frame 1, and the
  // step and the clock each frame was shown at, with the DAC's entry 10 then.
  struct Shown {
    uint16_t step;
    uint32_t tick;
    uint8_t dac;
  };
  Show show() {
    Show s;
    s.animation = "anim.qva";
    s.pace = [](uint16_t k) -> uint32_t { return k == 0 ? 0 : 10; };
    s.shown = [this](uint16_t k) -> int16_t {
      shown_.push_back(Shown{k, sound::getclock() - t0_, machine().vga.dac[30]});
      return 0;
    };
    return s;
  }
  int16_t play(const Show& s) {
    t0_ = sound::getclock();
    const int16_t answer = briefing::PlayShow(s, picture_.data());
    took_ = sound::getclock() - t0_;
    return answer;
  }
  std::vector<uint8_t> picture_ = std::vector<uint8_t>(64000, 0);
  std::vector<Shown> shown_;
  uint32_t t0_ = 0, took_ = 0;
};

TEST_F(Player, AStepsPaceCountsFromBeforeItsHookAndFrame1sFromTheEndOfItsFade) {
  write("game/anim.qva", animation(4));
  Show s = show();
  s.opening = briefing::Fade::kSlow;
  s.pace = [](uint16_t k) -> uint32_t { return k == 0 ? 30 : 10; };
  s.before = [](uint16_t k) {
    if (k == 2) screens::WaitFrom(sound::getclock(), 7);  // work inside the step's own time
  };
  EXPECT_EQ(play(s), 0);
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[0].tick, 1010u);  // 101 steps of 10 ticks
  EXPECT_EQ(shown_[1].tick, 1040u);
  EXPECT_EQ(shown_[2].tick, 1057u);
  EXPECT_EQ(shown_[3].tick, 1060u);
  EXPECT_NEAR(took_, 1070 + kFastFade, 1) << "with the closing fade";
  EXPECT_EQ(machine().vga.dac[30], 0) << "it ends black";
}

TEST_F(Player, FramesFadeInWhenShownAndOutOnceHeldAsListed) {
  write("game/anim.qva", animation(5));
  Show s = show();
  s.fade_out = {1, 3};
  s.fade_in = {3};
  EXPECT_EQ(play(s), 0);
  std::vector<uint8_t> dac;
  for (const Shown& x : shown_) dac.push_back(x.dac);
  // Entry 10 at 200 >> 2 = 50 when lit: frame 3 comes up black, frame 4 in its
  // fade, frame 5 black after it.
  EXPECT_EQ(dac, (std::vector<uint8_t>{50, 50, 0, 50, 0}));
}

TEST_F(Player, EachKeyPolicyEndsTheShowWhereItTestsTheKey) {
  struct Case {
    briefing::KeyTest keys;
    uint32_t first_hold;
    size_t shown;  // frames shown before the key ends it
  };
  // Held from before frame 1: after showing, frame 1 is not tested; while
  // held, only a held frame 1 is.
  for (const Case& c : {Case{briefing::KeyTest::kAfterShowing, 50, 2}, Case{briefing::KeyTest::kWhileHeld, 0, 2},
                        Case{briefing::KeyTest::kWhileHeld, 50, 1}}) {
    write("game/anim.qva", animation(4));
    shown_.clear();
    Show s = show();
    s.keys = c.keys;
    s.pace = c.first_hold ? [](uint16_t k) -> uint32_t { return k == 0 ? 50 : 10; } : s.pace;
    s.before = [](uint16_t k) {
      if (k == 0) _KS[0x39] = 1;
    };
    EXPECT_EQ(play(s), 1);
    EXPECT_EQ(shown_.size(), c.shown);
    _KS[0x39] = 0;
  }
}

TEST_F(Player, AHookEndsTheShowAsAKeyAndAKeyMayEndOnlyTheFrames) {
  write("game/anim.qva", animation(6));
  Show s = show();
  s.closing_hold = 40;
  s.key_end = briefing::KeyEnd::kClosing;
  s.shown = [this](uint16_t k) -> int16_t {
    shown_.push_back(Shown{k, sound::getclock() - t0_, 0});
    return k == 2 ? 1 : 0;
  };
  EXPECT_EQ(play(s), 1);
  EXPECT_EQ(shown_.size(), 3u);
  // The opening fade, frame 2's 10 ticks, then the closing hold and fade.
  EXPECT_NEAR(took_, 2 * kFastFade + 10 + 40, 1.5);
  s.key_end = briefing::KeyEnd::kFadeOut;
  EXPECT_EQ(play(s), 1);
  EXPECT_NEAR(took_, 2 * kFastFade + 10, 1.5);
}

}  // namespace
