// Frame marks: a wait marks a frame when the screen changed since the last
// mark, and the front end's wait for one ends at it.
#include "pc/frame_mark.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "pc/timebase.h"
#include "support/machine_fixture.h"

namespace {

struct Change {
  const char* what;
  std::function<void(pc::Machine&)> make;
};

class FrameMarkTest : public ::testing::TestWithParam<Change> {
 protected:
  void SetUp() override {
    m_->vga.mode = 0x13;
    ASSERT_TRUE(mark_.at_wait(m_.get()));  // the first wait always marks
  }
  std::unique_ptr<pc::Machine> m_ = std::make_unique<pc::Machine>();
  pc::FrameMark mark_;
};

TEST_P(FrameMarkTest, AWaitAfterAChangeMarksOneFrame) {
  EXPECT_FALSE(mark_.at_wait(m_.get()));  // nothing changed
  const uint32_t before = m_->frame_seq.load();
  GetParam().make(*m_);
  EXPECT_TRUE(mark_.at_wait(m_.get()));
  EXPECT_EQ(m_->frame_seq.load(), before + 1);
  EXPECT_FALSE(mark_.at_wait(m_.get()));  // the program waits on: the same picture
  EXPECT_EQ(m_->frame_seq.load(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameMarkTest,
    ::testing::Values(Change{"LastPixel", [](pc::Machine& m) { m.vram[63999] = 7; }},
                      Change{"FirstPixel", [](pc::Machine& m) { m.vram[0] = 1; }},
                      Change{"Palette", [](pc::Machine& m) { m.vga.dac_seq.fetch_add(1); }},
                      Change{"Mode", [](pc::Machine& m) { m.vga.mode = 0x03; }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FrameMark, TextModeWatchesTextMemory) {
  auto m = std::make_unique<pc::Machine>();
  m->vga.mode = 0x03;
  pc::FrameMark mark;
  mark.at_wait(m.get());
  m->vram[0] = 1;  // not shown in text mode
  EXPECT_FALSE(mark.at_wait(m.get()));
  m->text[3999] = 'x';
  EXPECT_TRUE(mark.at_wait(m.get()));
}

TEST(FrameMark, VideoMemoryBeyondThePictureAndTextInModeThirteenMarkNothing) {
  auto m = std::make_unique<pc::Machine>();
  m->vga.mode = 0x13;
  pc::FrameMark mark;
  mark.at_wait(m.get());
  m->vram[64000] = 1;  // off the screen
  m->text[0] = 'x';    // not shown in mode 13h
  EXPECT_FALSE(mark.at_wait(m.get()));
}

TEST(FrameMark, TheFrontEndsWaitEndsAtAMarkOrItsTimeout) {
  auto m = std::make_unique<pc::Machine>();
  const uint32_t seen = m->frame_seq.load();
  EXPECT_EQ(pc::wait_for_frame(*m, seen, 1), seen);  // no mark: the timeout
  std::thread program([&] { pc::mark_frame(m.get()); });
  // However the two meet, the wait ends with the mark (the timeout is far off).
  uint32_t now = seen;
  while (now == seen) now = pc::wait_for_frame(*m, seen, 60000);
  program.join();
  EXPECT_EQ(now, seen + 1);
}

// The front end sleeps on frame marks alone: the chain's end must end its wait
// too, at once (a wait of no time at all sees it).
class ChainEnd : public test::MachineTest {
 protected:
  ChainEnd() { settings_.limit_clocks = pc::kPitHz / 100; }
};

TEST_F(ChainEnd, AQuitRequestEndsTheFrontEndsWait) {
  const uint32_t seen = machine().frame_seq.load();
  pc::request_quit(&machine());
  EXPECT_NE(pc::wait_for_frame(machine(), seen, 0), seen);
}

TEST_F(ChainEnd, TheTimeLimitEndsTheFrontEndsWait) {
  const uint32_t seen = machine().frame_seq.load();
  // The program ends at the limit; the machine is shared with it.
  EXPECT_EXIT(run_ms(1000), testing::ExitedWithCode(pc::kLimitExitCode), "");
  EXPECT_NE(pc::wait_for_frame(machine(), seen, 0), seen);
}

}  // namespace
