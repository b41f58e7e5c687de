// parley.ovp run whole through pcrun: the briefing's timing with its talks and
// slides, the mouths, eyes and screen the snapshots show, and a key that ends
// it without the last animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "briefing/layout.h"
#include "expected.h"
#include "pc/runtime.h"

namespace {

using namespace briefing_test;

constexpr int kTalkLeft[] = {19, 20, 21, 22, 33, 34, 35, 36, 44, 45, 46, 47, 48, 49, 50, 53, 54};
constexpr int kTalkRight[] = {7, 8, 9, 10, 11};
constexpr double kTalk = 40 * 10 + 30;

int screen_height() { return records("screen.qva")[0].height; }

// The ms frame i (from 0) begins: after the opening fade, 20 ticks a frame,
// a talk's 430 ticks or a slide's steps of one tick when they take longer.
int frame_ms(int frame, double plus_ticks = 0) {
  const int slide = (briefing::ScreenLastY(static_cast<int16_t>(screen_height())) -
                     briefing::ScreenFirstY(static_cast<int16_t>(screen_height()))) / briefing::kScreenStep + 1;
  double t = 0;
  for (int i = 1; i < frame; ++i) {
    const bool talk = std::count(std::begin(kTalkLeft), std::end(kTalkLeft), i) +
                      std::count(std::begin(kTalkRight), std::end(kTalkRight), i);
    double d = talk ? kTalk : 20;
    if (i == briefing::kSlideInStep || i == briefing::kSlideOutStep) d = std::max(d, double(slide));
    t += d;
  }
  return ms_of(t + plus_ticks, kFadeInMs);
}

// Which of the sprites first..last the snapshot shows whole at (x, y); -1: none.
int sprite_shown(const pc::Picture& snap, int first, int last, int x, int y) {
  const std::vector<Record> man = records("mendemo.qva");
  const Bytes palette = Animation("briefdem.qva").palette();
  for (int s = first; s <= last; ++s) {
    const Bytes mask = alone(man[static_cast<size_t>(s)], x, y);
    if (masked(snap.rgb, mask) == masked(rgb(mask, palette), mask)) return s;
  }
  return -1;
}

TEST(Briefing, ItPlaysItsFramesAndTalksAndThenStartsTheLastAnimation) {
  const Animation a("briefdem.qva");
  ASSERT_EQ(a.frames(), 60);
  test::GameFolder f;
  const int played = frame_ms(60) + static_cast<int>(kFadeOutMs);
  EXPECT_GT(played, 68000);
  EXPECT_LT(played, 72000);
  const Outcome r = run(f, "", {"parley.ovp"}, {}, played + 500);
  EXPECT_EQ(r.result.exit_code, 124) << r.result.err;  // start3 is still playing
  EXPECT_NEAR(time_of(r.exec_log, "start start3.ovp"), played, 30) << r.exec_log;
}

TEST(Briefing, TheRightMouthTalksAndItsEyesBlinkInFrame7) {
  test::GameFolder f;
  // Talk step k shows mouth 10 + ((k + 1) mod 4) / 2: 10, 11, 11, 10, ...
  const Outcome r = run(f, "", {"parley.ovp"}, {frame_ms(7, 15), frame_ms(7, 35), frame_ms(3, 10)}, frame_ms(7, 40));
  EXPECT_EQ(sprite_shown(r.snaps[0], 10, 11, briefing::kRightMouthX, briefing::kRightMouthY), 11);
  EXPECT_EQ(sprite_shown(r.snaps[1], 10, 11, briefing::kRightMouthX, briefing::kRightMouthY), 10);
  for (int k = 0; k < 2; ++k)
    EXPECT_NE(sprite_shown(r.snaps[static_cast<size_t>(k)], 7, 9, briefing::kRightEyeX, briefing::kRightEyeY), -1);
  // Before its blinks and talks the face is the animation's own.
  EXPECT_EQ(sprite_shown(r.snaps[2], 7, 11, briefing::kRightEyeX, briefing::kRightEyeY), -1);
  EXPECT_EQ(sprite_shown(r.snaps[2], 10, 11, briefing::kRightMouthX, briefing::kRightMouthY), -1);
}

TEST(Briefing, TheScreenStaysWhereItSlidDownAndTheLeftEyesBlinkFromFrame25) {
  test::GameFolder f;
  const int16_t h = static_cast<int16_t>(screen_height());
  const Record screen = records("screen.qva")[0];
  const Bytes mask = alone(screen, briefing::kScreenX, briefing::ScreenLastY(h));
  const Bytes palette = Animation("briefdem.qva").palette();
  const Outcome r =
      run(f, "", {"parley.ovp"}, {frame_ms(25, 10), frame_ms(30, 10), frame_ms(23, 10)}, frame_ms(30, 20));
  EXPECT_EQ(masked(r.snaps[0].rgb, mask), masked(rgb(mask, palette), mask));
  EXPECT_EQ(masked(r.snaps[1].rgb, mask), masked(rgb(mask, palette), mask));
  EXPECT_NE(masked(r.snaps[2].rgb, mask), masked(rgb(mask, palette), mask));
  for (size_t k = 0; k < 2; ++k)
    EXPECT_NE(sprite_shown(r.snaps[k], 0, 2, briefing::kLeftEyeX, briefing::kLeftEyeY), -1) << "snapshot " << k;
  EXPECT_EQ(sprite_shown(r.snaps[2], 0, 2, briefing::kLeftEyeX, briefing::kLeftEyeY), -1);
}

// The eyes' blinks as the generator from its fixed start makes them: each
// face rolls only while it is not blinking, in the order the briefing calls
// them (per frame: left, right, then the talks' steps).
struct Eyes {
  int blink = 0, eye;
  void step(int in, int first) {
    static constexpr int kSteps[5] = {0, 1, 2, 1, 0};
    if (blink == 0 && pc::rand() * in / 32768 == 0) blink = 1;
    if (blink != 0) {
      eye = first + kSteps[blink - 1];
      blink = blink == 5 ? 0 : blink + 1;
    }
  }
};

TEST(Briefing, TheEyesBlinkAsTheGeneratorFromItsStartSays) {
  pc::srand(1);
  Eyes left{0, 0}, right{0, 7};
  std::vector<int> left_at(61, -1);
  for (int i = 1; i < 60; ++i) {
    if (i > 24 && i < 50) left.step(40, 0);
    if (i > 5 && i < 13) right.step(30, 7);
    for (int k = 0; k < 40 && std::count(std::begin(kTalkLeft), std::end(kTalkLeft), i); ++k)
      if (i > 24 && i < 50) left.step(40, 0);
    for (int k = 0; k < 40 && std::count(std::begin(kTalkRight), std::end(kTalkRight), i); ++k) right.step(30, 7);
    left_at[static_cast<size_t>(i)] = left.eye;
  }
  // The left eye at frames without talks, where the frame's draw stays up.
  std::vector<int> frames, snaps;
  for (int i = 25; i < 50; ++i)
    if (!std::count(std::begin(kTalkLeft), std::end(kTalkLeft), i)) {
      frames.push_back(i);
      snaps.push_back(frame_ms(i, 10));
    }
  test::GameFolder f;
  const Outcome r = run(f, "", {"parley.ovp"}, snaps, snaps.back() + 10);
  std::vector<int> seen, predicted;
  for (size_t k = 0; k < frames.size(); ++k) {
    seen.push_back(sprite_shown(r.snaps[k], 0, 2, briefing::kLeftEyeX, briefing::kLeftEyeY));
    predicted.push_back(left_at[static_cast<size_t>(frames[k])]);
  }
  EXPECT_EQ(seen, predicted);
  EXPECT_NE(std::count(seen.begin(), seen.end(), 0), static_cast<long>(seen.size())) << "some frames blink";
}

TEST(Briefing, AKeyHeldDuringATalkEndsItWithoutTheLastAnimation) {
  test::GameFolder f;
  const int key = frame_ms(7, 100);
  const Outcome r = run(f, std::to_string(key) + " down Space\n" + std::to_string(key + 400) + " up Space\n",
                    {"dos_exec", "parley.ovp"}, {}, key + 1000);
  EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
  EXPECT_EQ(untimed(r.exec_log), (std::vector<std::string>{"start parley.ovp", "end parley.ovp 0"}));
  EXPECT_NEAR(time_of(r.exec_log, "end parley.ovp"), key + kFadeOutMs, 30);
}

TEST(Briefing, AMissingOrShortSpriteFileEndsItNamingTheFile) {
  for (const std::string file : {"mendemo.qva", "screen.qva", "briefdem.qva"}) {
    test::GameFolder f;
    const Bytes whole = game_file(file);
    f.write(file, std::string(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    const Outcome r = run(f, "", {"dos_exec", "parley.ovp"}, {}, 5000);
    EXPECT_EQ(r.result.exit_code, 0) << file;
    EXPECT_NE(r.result.err.find(file), std::string::npos) << r.result.err;
    EXPECT_EQ(std::count(r.result.err.begin(), r.result.err.end(), '\n'), 1) << r.result.err;
    EXPECT_EQ(untimed(r.exec_log), (std::vector<std::string>{"start parley.ovp", "end parley.ovp 0"}));
  }
}

}  // namespace
