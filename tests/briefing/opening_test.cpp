// The opening programs run whole through pcrun, headless in virtual time: the
// chain start1 starts, what each shows and when it ends, keys that cut the
// animations short, and missing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "briefing/layout.h"
#include "screens/delta.h"
#include "expected.h"

namespace {

using namespace briefing_test;

// Ticks from the start of step `step` of the captioned animation (step 0 is
// frame 1, unheld).
double start4_step_tick(int step) {
  double t = 0;
  for (int j = 1; j < step; ++j) t += j % 4 == 2 ? 15 : 20;
  return t;
}

std::vector<uint8_t> with_captions(Bytes picture) {
  const std::vector<Record> c = records("sentence.qva");
  draw(c[0], briefing::CaptionLeftX(c[0].width), briefing::CaptionLeftY(c[0].height), picture);
  draw(c[1], briefing::CaptionRightX(c[1].width), briefing::CaptionRightY(c[1].height), picture);
  return rgb(picture, Animation("start4.qva").palette());
}

TEST(Opening, Start1ChainsTheSecondAndCaptionedAnimationsAndThenTheBriefing) {
  test::GameFolder f;
  const std::vector<int> snaps = {3000, 30000, 70500};  // in start4 and the briefing
  const Outcome r = run(f, "", {"dos_exec", "start1.ovp"}, snaps);
  EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
  EXPECT_EQ(untimed(r.exec_log), (std::vector<std::string>{
                                     "start start1.ovp", "start start2.ovp", "start start4.ovp",
                                     "end start4.ovp 0", "end start2.ovp 0", "start parley.ovp",
                                     "start start3.ovp", "end start3.ovp 0", "end parley.ovp 0",
                                     "end start1.ovp 0"}));
  // Each child starts when its parent's animation has played: start1 paced
  // 5 ticks, start2 10 and a hold of 100, start4's 40 steps and hold of 150.
  const long long start1 = time_of(r.exec_log, "start start1"), start2 = time_of(r.exec_log, "start start2");
  const double start1_ticks = (Animation("start1.qva").frames() - 1) * 5.0;
  EXPECT_NEAR(start2 - start1, ms_of(start1_ticks, kFadesMs), 20);
  const long long start4 = time_of(r.exec_log, "start start4");
  EXPECT_NEAR(start4 - start2, ms_of((Animation("start2.qva").frames() - 1) * 10.0 + 100, kFadesMs), 20);
  EXPECT_NEAR(time_of(r.exec_log, "end start4") - start4, ms_of(start4_step_tick(41) + 150, kFadesMs), 20);
  // Two runs give the same chain at the same times, and the same pictures.
  test::GameFolder again;
  const Outcome second = run(again, "", {"dos_exec", "start1.ovp"}, snaps);
  EXPECT_EQ(second.exec_log, r.exec_log);
  for (size_t k = 0; k < snaps.size(); ++k) {
    EXPECT_GT(std::count_if(r.snaps[k].rgb.begin(), r.snaps[k].rgb.end(), [](uint8_t v) { return v != 0; }), 10000)
        << "at " << snaps[k] << " ms";
    EXPECT_EQ(second.snaps[k].rgb, r.snaps[k].rgb) << "at " << snaps[k] << " ms";
  }
}

TEST(Opening, AChildThatCannotBeStartedIsSkipped) {
  test::GameFolder f;
  f.write("start2.ovp", "not a program");
  const Outcome r = run(f, "", {"dos_exec", "start1.ovp"}, {}, 3000);
  EXPECT_NE(r.result.err.find("start2.ovp"), std::string::npos) << r.result.err;
  EXPECT_EQ(untimed(r.exec_log), (std::vector<std::string>{"start start1.ovp", "start start2.ovp",
                                                           "end start2.ovp -1", "start parley.ovp"}));
}

TEST(Opening, AKeyHeldInTheFirstAnimationStartsNothingFurther) {
  test::GameFolder f;
  const Outcome r = run(f, "200 down Space\n900 up Space\n", {"dos_exec", "start1.ovp"});
  EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
  EXPECT_EQ(untimed(r.exec_log), (std::vector<std::string>{"start start1.ovp", "end start1.ovp 0"}));
}

TEST(Opening, TheWholeOpeningAnswersWhetherAPartWasCutShort) {
  struct Case {
    std::string program, keys;
    int code;
  };
  const double whole_ticks = (Animation("start1.qva").frames() - 1) * 5.0 +
                             (Animation("start2.qva").frames() - 1) * 10.0 + 100 + start4_step_tick(41) + 150;
  for (const Case& c : {Case{"startb.ovp", "200 down Space\n900 up Space\n", 1}, Case{"startb.ovp", "", 0},
                        Case{"start.ovp", "200 down Space\n900 up Space\n", 0}}) {
    test::GameFolder f;
    const bool cut = !c.keys.empty();
    // dos_exec shows the screen for half a second after its child.
    const Outcome r = run(f, c.keys, {"dos_exec", c.program}, {cut ? 600 : ms_of(whole_ticks, 3 * kFadesMs) + 200});
    EXPECT_EQ(r.result.exit_code, c.code) << c.program << " " << c.keys << r.result.err;
    EXPECT_EQ(r.snaps[0].rgb, std::vector<uint8_t>(320 * 200 * 3, 0)) << c.program << ": the screen ends black";
    const long long took = time_of(r.exec_log, "end " + c.program) - time_of(r.exec_log, "start " + c.program);
    if (cut) {
      EXPECT_LT(took, 400) << c.program;
    } else {
      EXPECT_NEAR(took, ms_of(whole_ticks, 3 * kFadesMs), 30) << c.program;
    }
  }
}

TEST(Opening, TheCaptionedAnimationLoopsUnderItsCaptionsFor40Steps) {
  test::GameFolder f;
  const Animation a("start4.qva");
  ASSERT_EQ(a.frames(), 10);
  const auto middle = [](int step) { return ms_of(start4_step_tick(step) + 7, kFadeInMs); };
  const Outcome r = run(f, "", {"start4.ovp"}, {middle(3), middle(10), middle(20), middle(27)});
  EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
  // Step 3 shows frame 4 without captions; steps 10 and 20 frame 1 again with
  // them, over nothing of frame 10; step 27 frame 8 with its captions.
  EXPECT_EQ(r.snaps[0].rgb, rgb(a.picture(4), a.palette()));
  EXPECT_EQ(r.snaps[1].rgb, with_captions(a.picture(1)));
  EXPECT_EQ(r.snaps[2].rgb, r.snaps[1].rgb);
  Bytes eighth = a.picture(28);
  EXPECT_NE(r.snaps[3].rgb, r.snaps[1].rgb);
  const std::vector<Record> c = records("sentence.qva");
  const Bytes left = alone(c[0], briefing::CaptionLeftX(c[0].width), briefing::CaptionLeftY(c[0].height));
  const Bytes right = alone(c[1], briefing::CaptionRightX(c[1].width), briefing::CaptionRightY(c[1].height));
  EXPECT_EQ(masked(r.snaps[3].rgb, left), masked(with_captions(eighth), left));
  EXPECT_EQ(masked(r.snaps[3].rgb, right), masked(with_captions(eighth), right));
}

TEST(Opening, TheCaptionedAnimationEndsAfterItsStepsAndHold) {
  test::GameFolder f;
  const int end = ms_of(start4_step_tick(41) + 150, kFadesMs);
  EXPECT_EQ(run(f, "", {"start4.ovp"}, {}, end - 15).result.exit_code, 124);
  EXPECT_EQ(run(f, "", {"start4.ovp"}, {}, end + 15).result.exit_code, 0);
}

// The slide shows: when each slide is up (ms), after the opening fade (slow:
// 101 steps of 10 ticks; fast: its port accesses) and frame 1's hold; the
// fades between slides fall inside the slides' times.
struct SlideShow {
  std::string program;
  bool slow;
  std::vector<double> times;  // frame 1's hold, then frames 2..16
  int start_of(int frame) const {
    double t = slow ? 1010 : 0;
    for (int k = 1; k < frame; ++k) t += times[static_cast<size_t>(k - 1)];
    return ms_of(t, slow ? 0 : kFadeInMs);
  }
  // The hold of 20 and the last fade.
  int end() const { return start_of(17) + (slow ? ms_of(20 + 500) : ms_of(20, kFadeOutMs)); }
};
const SlideShow kSlides{"start5.ovp", true,
                        {600, 1000, 400, 400, 400, 400, 400, 400, 400, 400, 800, 400, 400, 400, 400, 700}};
const SlideShow kSlides2{"start5b.ovp", false,
                         {800, 200, 400, 400, 200, 200, 400, 400, 400, 400, 200, 600, 400, 200, 400, 400}};

TEST(Opening, TheSlideShowsKeepTheirTimesAndShowTheirNumberedSlides) {
  const Animation a("start5.qva");
  ASSERT_EQ(a.frames(), 16);
  for (const SlideShow& s : {kSlides, kSlides2}) {
    test::GameFolder f;
    EXPECT_EQ(run(f, "", {s.program}, {}, s.end() - 20).result.exit_code, 124) << s.program;
    const Outcome r = run(f, "", {s.program}, {s.start_of(4) + 500, s.start_of(9) + 500}, s.end() + 20);
    EXPECT_EQ(r.result.exit_code, 0) << s.program << r.result.err;
    EXPECT_EQ(r.snaps[0].rgb, rgb(a.picture(4), a.palette())) << s.program << ": slide 4";
    EXPECT_EQ(r.snaps[1].rgb, rgb(a.picture(9), a.palette())) << s.program << ": slide 9";
  }
  EXPECT_GT(kSlides.end(), 62000);
  EXPECT_LT(kSlides.end(), 68000);
}

TEST(Opening, AKeyDuringTheFirstSlidesHoldEndsTheShowBeforeSlide2) {
  for (const SlideShow& s : {kSlides, kSlides2}) {
    test::GameFolder f;
    const int key = s.start_of(1) + ms_of(300);
    const Outcome r = run(f, std::to_string(key) + " down Space\n", {s.program}, {}, key + 100);
    EXPECT_EQ(r.result.exit_code, 0) << s.program << r.result.err;
  }
}

TEST(Opening, SlidesPastTheTableAreShown400TicksEachWithoutFades) {
  // Two frames more than the table: the shown copy of slide 16, then slide 3.
  const Animation a("start5.qva");
  Bytes file(game_file("start5.qva"));
  file[0] = 18;
  Bytes previous = a.picture(16);
  for (int k : {16, 3}) {
    const Bytes next = a.picture(k);
    delta::Encoder(previous.data(), next.data(), file);
    previous = next;
  }
  test::GameFolder f;
  f.write("start5.qva", std::string(file.begin(), file.end()));
  SlideShow longer = kSlides;
  longer.times.insert(longer.times.end(), {400, 400});
  const auto end_of = [&](const SlideShow& s) { return s.start_of(19) + ms_of(20 + 500); };
  EXPECT_EQ(run(f, "", {"start5.ovp"}, {}, end_of(longer) - 20).result.exit_code, 124);
  const Outcome r = run(f, "", {"start5.ovp"}, {longer.start_of(18) + 500}, end_of(longer) + 20);
  EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
  EXPECT_EQ(r.snaps[0].rgb, rgb(a.picture(3), a.palette())) << "slide 18 up, not faded";
}

TEST(Opening, AMissingOrShortFileEndsTheProgramNamingItAndStartsNothing) {
  struct Case {
    std::string program, file, content;
  };
  const Bytes start1 = game_file("start1.qva");
  for (const Case& c : {Case{"start1.ovp", "start1.qva", ""},
                        Case{"start1.ovp", "start1.qva", std::string(start1.begin(), start1.end() - 10)},
                        Case{"start4.ovp", "sentence.qva", "\x01"}, Case{"start5.ovp", "start5.qva", "\x10\x00"}}) {
    test::GameFolder f;
    f.write(c.file, c.content);
    const Outcome r = run(f, "", {"dos_exec", c.program}, {}, 20000);
    EXPECT_EQ(r.result.exit_code, 0) << c.program << " " << c.file;
    EXPECT_NE(r.result.err.find(c.file), std::string::npos) << r.result.err;
    EXPECT_EQ(untimed(r.exec_log), (std::vector<std::string>{"start " + c.program, "end " + c.program + " 0"}));
  }
}

}  // namespace
