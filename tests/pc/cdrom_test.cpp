#include "pc/cdrom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "pc/context.h"
#include "pc/farheap.h"
#include "pc/memory.h"
#include "support/machine_fixture.h"
#include "support/temp_dir.h"

namespace {

class CdRom : public test::MachineTest {
 protected:
  CdRom() {
    snprintf(settings_.cd_dir, sizeof settings_.cd_dir, "%s", dir_.path().c_str());
    std::ofstream(dir_.file("disc.txt")) << "1 data 1000\n2 audio 750 two.wav\n3 audio 150 three.wav\n";
  }

  void SetUp() override {
    MachineTest::SetUp();
    request_ = static_cast<uint8_t*>(pc::farcalloc(1, 64));
    block_ = static_cast<uint8_t*>(pc::farcalloc(1, 16));
  }

  // Through the device header's entry points, as a program sends a request.
  uint16_t send(uint8_t command, uint8_t length, uint8_t unit = 0) {
    request_[0] = length;
    request_[1] = unit;
    request_[2] = command;
    const uint32_t header = static_cast<uint32_t>(pc::kCdDriverSegment) << 4;
    pc::REGS r{};
    pc::SREGS s{};
    s.es = pc::FP_SEG(request_);
    r.x.bx = pc::FP_OFF(request_);
    pc::far_call(pc::far_isr(pc::kCdDriverSegment, pc::peek16(header + 6)), r, s);
    pc::far_call(pc::far_isr(pc::kCdDriverSegment, pc::peek16(header + 8)), r, s);
    return static_cast<uint16_t>(request_[3] | (request_[4] << 8));
  }

  uint16_t ioctl(uint8_t code) {
    memset(request_, 0, 26);
    block_[0] = code;
    pc::poke16(pc::linear(request_ + 14), pc::FP_OFF(block_));
    pc::poke16(pc::linear(request_ + 16), pc::FP_SEG(block_));
    return send(0x03, 26);
  }

  uint16_t play(uint32_t red_book, uint32_t sectors) {
    memset(request_, 0, 26);
    request_[13] = 1;
    pc::poke32(pc::linear(request_ + 14), red_book);
    pc::poke32(pc::linear(request_ + 18), sectors);
    return send(0x84, 22);
  }

  uint16_t stop() {
    memset(request_, 0, 26);
    return send(0x85, 22);
  }

  test::TempDir dir_;
  uint8_t* request_ = nullptr;
  uint8_t* block_ = nullptr;
};

TEST_F(CdRom, TheExtensionsNameTheDriveAndItsDeviceHeader) {
  pc::REGS r{};
  pc::SREGS s{};
  r.x.ax = 0x1500;
  pc::int86x(0x2F, &r, &r, &s);
  EXPECT_EQ(r.x.bx, 1);
  EXPECT_EQ(r.x.cx, 3);
  uint8_t* list = static_cast<uint8_t*>(pc::farcalloc(1, 16));
  r.x.ax = 0x1501;
  s.es = pc::FP_SEG(list);
  r.x.bx = pc::FP_OFF(list);
  pc::int86x(0x2F, &r, &r, &s);
  EXPECT_EQ(list[0], 0);
  EXPECT_EQ(pc::peek16(pc::linear(list + 1)), 0);
  EXPECT_EQ(pc::peek16(pc::linear(list + 3)), pc::kCdDriverSegment);
  EXPECT_EQ(memcmp(pc::MK_FP(pc::kCdDriverSegment, 10), "VORCD001", 8), 0);
}

TEST_F(CdRom, TheTableOfContentsComesFromTheDiscDescription) {
  EXPECT_EQ(ioctl(10), pc::kCdDone);
  EXPECT_EQ(block_[1], 1);
  EXPECT_EQ(block_[2], 3);
  EXPECT_EQ(pc::peek32(pc::linear(block_ + 3)), pc::sector_to_red_book(2050));
  const struct {
    uint8_t track;
    uint32_t start;
    uint8_t control;
  } tracks[] = {{1, 150, 0x40}, {2, 1150, 0x00}, {3, 1900, 0x00}};
  for (const auto& t : tracks) {
    block_[1] = t.track;
    EXPECT_EQ(ioctl(11), pc::kCdDone);
    EXPECT_EQ(pc::peek32(pc::linear(block_ + 2)), pc::sector_to_red_book(t.start));
    EXPECT_EQ(block_[6], t.control);
  }
}

TEST_F(CdRom, ATrackPlaysOnTheTimeBaseAndStopPausesIt) {
  EXPECT_EQ(play(pc::sector_to_red_book(1900), 150), pc::kCdDone | pc::kCdBusy);
  EXPECT_EQ(ioctl(15), pc::kCdDone | pc::kCdBusy);
  EXPECT_EQ(pc::peek16(pc::linear(block_ + 1)), 0);
  EXPECT_EQ(pc::peek32(pc::linear(block_ + 3)), pc::sector_to_red_book(1900));
  EXPECT_EQ(pc::peek32(pc::linear(block_ + 7)), pc::sector_to_red_book(2050));
  run_ms(1900);
  EXPECT_EQ(ioctl(15), pc::kCdDone | pc::kCdBusy);
  run_ms(200);  // two seconds: the track is over
  EXPECT_EQ(ioctl(15), pc::kCdDone);
  // Stop pauses a play; a second stop ends it.
  play(pc::sector_to_red_book(1150), 750);
  EXPECT_EQ(stop(), pc::kCdDone);
  EXPECT_EQ(ioctl(15), pc::kCdDone);
  EXPECT_EQ(pc::peek16(pc::linear(block_ + 1)), 1);
  stop();
  ioctl(15);
  EXPECT_EQ(pc::peek16(pc::linear(block_ + 1)), 0);
  // The commands, as the front end gets them.
  pc::CdCommand c;
  ASSERT_TRUE(machine().streams.cd.pop(&c));
  EXPECT_EQ(c.op, pc::kCdPlay);
  EXPECT_EQ(c.track, 3);
  EXPECT_EQ(c.offset, 0u);
  EXPECT_EQ(c.length, 150u);
  ASSERT_TRUE(machine().streams.cd.pop(&c));
  EXPECT_EQ(c.track, 2);
  ASSERT_TRUE(machine().streams.cd.pop(&c));
  EXPECT_EQ(c.op, pc::kCdPause);
  ASSERT_TRUE(machine().streams.cd.pop(&c));
  EXPECT_EQ(c.op, pc::kCdStop);
}

TEST_F(CdRom, APlayPastTheLeadOutIsClippedAndOneBeyondItRefused) {
  EXPECT_EQ(play(pc::sector_to_red_book(2000), 500), pc::kCdDone | pc::kCdBusy);
  ioctl(15);
  EXPECT_EQ(pc::peek32(pc::linear(block_ + 7)), pc::sector_to_red_book(2050));
  stop();
  stop();
  EXPECT_EQ(play(pc::sector_to_red_book(2050), 10), pc::kCdDone | pc::kCdError | 8);
}

TEST_F(CdRom, UnknownCommandsAndUnitsAreErrors) {
  memset(request_, 0, 26);
  EXPECT_EQ(send(0x80, 27), pc::kCdDone | pc::kCdError | 3);
  EXPECT_EQ(ioctl(6), pc::kCdDone | pc::kCdError | 3);
  EXPECT_EQ(send(0x85, 22, 1), pc::kCdDone | pc::kCdError | 1);
}

class UnreadableDisc : public CdRom {
 protected:
  UnreadableDisc() { std::filesystem::remove(dir_.file("disc.txt")); }
};

TEST_F(UnreadableDisc, EveryRequestFindsTheDriveNotReady) {
  EXPECT_EQ(ioctl(10), pc::kCdDone | pc::kCdError | 2);
  EXPECT_EQ(stop(), pc::kCdDone | pc::kCdError | 2);
}

using NoDrive = test::MachineTest;

TEST_F(NoDrive, NobodyAnswersTheExtensionsCall) {
  pc::REGS r{};
  pc::SREGS s{};
  r.x.ax = 0x1500;
  r.x.bx = 0;
  pc::int86x(0x2F, &r, &r, &s);
  EXPECT_EQ(r.x.bx, 0);
}

}  // namespace
