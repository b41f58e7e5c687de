#include "sound/cddrive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "datagen/formats/disc.h"
#include "pc/context.h"
#include "sound/timer.h"
#include "support/machine_fixture.h"
#include "support/temp_dir.h"

namespace {

// Track 1 data, then 2..4 audio: 1500, 750 and 150 sectors.
const std::vector<formats::DiscTrackSpec> kTracks = {
    {false, 3000, ""}, {true, 1500, "t2.wav"}, {true, 750, "t3.wav"}, {true, 150, "t4.wav"}};

class CdAudio : public test::MachineTest {
 protected:
  CdAudio() {
    std::ofstream(disc_.file("disc.txt")) << formats::disc_description(kTracks);
    disc_.path().copy(settings_.cd_dir, sizeof settings_.cd_dir - 1);
  }
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_EQ(sound::install_cdrom(), 1);
    sound::read_toc();
  }
  // The plays the drive was given, as (track, length).
  std::vector<std::pair<int, uint32_t>> plays() {
    std::vector<std::pair<int, uint32_t>> out;
    pc::CdCommand c;
    while (machine().streams.cd.pop(&c))
      if (c.op == pc::kCdPlay) out.emplace_back(c.track, c.length);
    return out;
  }
  test::TempDir disc_;
};

TEST_F(CdAudio, TheTableOfContentsIsRead) {
  EXPECT_EQ(sound::Num_Drives, 1);
  EXPECT_EQ(+sound::Dev_Tbl[0].header_seg, pc::kCdDriverSegment);
  EXPECT_EQ(sound::DiskInfo->lowest, 1);
  EXPECT_EQ(sound::DiskInfo->highest, 4);
  EXPECT_EQ(sound::red2hsg(sound::DiskInfo->lead_out), 150 + 3000 + 1500 + 750 + 150);
  EXPECT_EQ(sound::red2hsg(sound::TnoInfo[2].start), 3150);
  EXPECT_EQ(sound::red2hsg(sound::TnoInfo[4].start), 5400);
  EXPECT_EQ(+sound::TnoInfo[5].start, +sound::DiskInfo->lead_out);
  EXPECT_EQ(sound::TnoInfo[1].control & 0x40, 0x40);
}

TEST_F(CdAudio, ATrackPlaysToTheNextOneAndTheLastToTheLeadOut) {
  sound::play_track(2);
  EXPECT_EQ(machine().cd.start, 3150u);
  EXPECT_EQ(machine().cd.length, 1500u);
  sound::play_track(4);
  EXPECT_EQ(machine().cd.length, 150u);
  EXPECT_EQ(plays(), (std::vector<std::pair<int, uint32_t>>{{2, 1500}, {4, 150}}));
}

TEST_F(CdAudio, BusyWhilePlayingOrPausedAndTheTrackIsRestartedWhenIdle) {
  sound::_track = 4;  // two seconds
  sound::play_track(sound::_track);
  EXPECT_EQ(sound::cd_busy(), 1);
  // A frame loop of a stage, 7 ticks a frame: the track starts again whenever
  // the drive is idle.
  sound::initint8();
  for (int frame = 0; frame < 150; ++frame) {
    if (!sound::cd_busy()) sound::play_track(sound::_track);
    const uint32_t start = sound::getclock();
    while (sound::getclock() - start < 7) pc::ctx().timebase.idle();
  }
  sound::closeint8();
  EXPECT_EQ(plays().size(), 4u);  // 7.2 s of two-second plays
  // Stopping pauses: the drive counts as busy and is not restarted.
  sound::play_track(0);
  EXPECT_EQ(machine().cd.status, pc::kCdPaused);
  EXPECT_EQ(sound::cd_busy(), 1);
}

TEST_F(CdAudio, RedBookToSectors) {
  EXPECT_EQ(sound::red2hsg(0x00020000), 9000);
  EXPECT_EQ(sound::red2hsg(0x00000205), 155);
}

using NoCdDrive = test::MachineTest;

TEST_F(NoCdDrive, InstallFindsNone) {
  EXPECT_EQ(sound::install_cdrom(), 0);
  EXPECT_EQ(sound::Num_Drives, 0);
}

}  // namespace
