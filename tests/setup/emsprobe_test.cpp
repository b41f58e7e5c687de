// The expanded-memory probe: against a manager routine of the test's own, and
// as the launcher runs it through pcrun.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pc/context.h"
#include "pc/memory.h"
#include "setup/emsprobe.h"
#include "support/machine_fixture.h"
#include "support/run.h"

namespace {

constexpr uint16_t kFakeSegment = 0xC800, kFakeEntry = 0x0040;

// What the test's manager answers, and the functions it was called with.
uint8_t status_answer = 0;
uint16_t free_answer = 0;
std::vector<uint8_t> calls;

void fake_manager(pc::REGS& r, pc::SREGS&) {
  calls.push_back(r.h.ah);
  if (r.h.ah == 0x40) {
    r.h.ah = status_answer;
  } else if (r.h.ah == 0x42) {
    r.x.bx = free_answer;
    r.x.dx = 512;
    r.h.ah = 0;
  } else {
    r.h.ah = 0x84;
  }
}

class EmsProbe : public test::MachineTest {
 protected:
  // The test's manager behind vector 67h, with or without its device name.
  void install(bool named) {
    calls.clear();
    memcpy(pc::MK_FP(kFakeSegment, 0x000A), named ? "EMMXXXX0" : "EMMXXXX1", 8);
    pc::ctx().cpu.place(kFakeSegment, kFakeEntry, fake_manager);
    pc::ctx().cpu.set_vector(0x67, pc::far_isr(kFakeSegment, kFakeEntry));
  }
  // The probe's answer and what it printed.
  std::pair<int, std::string> probe() {
    testing::internal::CaptureStdout();
    const int code = emsprobe::Probe();
    return {code, testing::internal::GetCapturedStdout()};
  }
};

TEST_F(EmsProbe, StatusBytesGiveTheirTexts) {
  struct Case {
    uint8_t status;
    const char* says;
  };
  const Case cases[] = {
      {0x80, "Internal error in Expanded Memory Manager software."},
      {0x84, "Invalid function requested."},
      {0x86, "Error when saving or restoring mapping context"},
      {0x8E, "Subfunction parameter not defined."},
      {0x8F, "Unknown Expanded Memory Manager status 8Fh."},
      {0x01, "Unknown Expanded Memory Manager status 01h."},
      {0xFF, "Unknown Expanded Memory Manager status FFh."},
  };
  for (const Case& c : cases) {
    install(true);
    status_answer = c.status;
    free_answer = 100;
    EXPECT_EQ(probe(), std::make_pair(1, std::string(c.says))) << int{c.status};
    EXPECT_EQ(calls, std::vector<uint8_t>{0x40}) << "no page count after a bad status";
  }
}

TEST_F(EmsProbe, WithoutTheDeviceNameNoManagerCallIsMade) {
  install(false);
  EXPECT_EQ(probe(), std::make_pair(1, std::string("EMS is not available.")));
  EXPECT_TRUE(calls.empty());
}

TEST_F(EmsProbe, FourFreePagesAreEnough) {
  for (const uint16_t pages : {3, 4}) {
    install(true);
    status_answer = 0;
    free_answer = pages;
    const auto [code, out] = probe();
    EXPECT_EQ(code, pages < 4 ? 1 : 0);
    EXPECT_EQ(out, pages < 4 ? "EMS Memory is not enough." : "");
    EXPECT_EQ(calls, (std::vector<uint8_t>{0x40, 0x42}));
  }
}

TEST(EmsProbeProgram, AnswersTheLauncherByTheManagerItFinds) {
  struct Case {
    const char* pages;
    int code;
    const char* out;
  };
  const Case cases[] = {
      {"none", 1, "EMS is not available."},
      {"3", 1, "EMS Memory is not enough."},
      {"4", 0, ""},
      {"512", 0, ""},
  };
  test::GameFolder g;
  for (const Case& c : cases) {
    const test::RunResult r = g.pcrun({"--virtual", "--headless", "--ems-pages", c.pages, "emsprobe.ovp"});
    EXPECT_EQ(r.exit_code, c.code) << c.pages << r.err;
    EXPECT_EQ(r.out, c.out) << c.pages;
    EXPECT_EQ(r.err, "") << c.pages;
  }
}

}  // namespace
