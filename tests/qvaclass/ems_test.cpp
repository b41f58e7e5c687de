// The expanded-memory class on the machine's manager, and on a manager of the
// test's own where the machine's would not fail.
#include "qvaclass/ems.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pc/context.h"
#include "pc/cpu.h"
#include "pc/ems.h"
#include "pc/memory.h"
#include "support/machine_fixture.h"

namespace {

class Emm : public test::MachineTest {
 protected:
  Emm() { settings_.ems_pages = 8; }
};

TEST_F(Emm, AnswersFromTheManager) {
  EMSLIBRARY emm;
  EXPECT_EQ(emm.Error(), 0);
  EXPECT_EQ(emm.GetTotalPages(), 8);
  EXPECT_EQ(emm.GetSegment(), pc::kPageFrameSegment);
  const uint16_t handle = emm.AllocPages(3);
  EXPECT_NE(handle, 0);
  EXPECT_EQ(emm.GetFreePages(), 5);
  EXPECT_EQ(emm.MapPages(handle, 3, 2), 1);
  EXPECT_EQ(emm.FreeHandle(handle), 1);
  EXPECT_EQ(emm.GetFreePages(), 8);
  int16_t version = -1;
  EXPECT_EQ(emm.GetVersion(&version), 1);
  EXPECT_EQ(version, 0);
  EXPECT_EQ(emm.Error(), 0);
}

TEST_F(Emm, FailedCallsReturn0AndKeepTheStatus) {
  EMSLIBRARY emm;
  const uint16_t handle = emm.AllocPages(2);
  struct Case {
    const char* what;
    int (*call)(EMSLIBRARY&, uint16_t handle);
    uint8_t status;
  };
  const Case cases[] = {
      {"release of a handle never given",
       [](EMSLIBRARY& e, uint16_t) { return int{e.FreeHandle(77)}; }, pc::kEmsInvalidHandle},
      {"map of a logical page the handle lacks",
       [](EMSLIBRARY& e, uint16_t h) { return int{e.MapPages(h, 0, 2)}; }, pc::kEmsLogicalPageRange},
      {"map to physical page 4", [](EMSLIBRARY& e, uint16_t h) { return int{e.MapPages(h, 4, 0)}; },
       pc::kEmsIllegalPhysicalPage},
      {"more pages than there are", [](EMSLIBRARY& e, uint16_t) { return int{e.AllocPages(9)}; },
       pc::kEmsMoreThanTotal},
      {"more pages than are free", [](EMSLIBRARY& e, uint16_t) { return int{e.AllocPages(7)}; },
       pc::kEmsMoreThanFree},
      {"no pages", [](EMSLIBRARY& e, uint16_t) { return int{e.AllocPages(0)}; }, pc::kEmsZeroPages},
  };
  for (const Case& c : cases) {
    emm.error = 0;
    EXPECT_EQ(c.call(emm, handle), 0) << c.what;
    EXPECT_EQ(emm.Error(), c.status) << c.what;
  }
}

TEST_F(Emm, OnlyTheLow8BitsOfThePhysicalPageCount) {
  EMSLIBRARY emm;
  const uint16_t handle = emm.AllocPages(1);
  EXPECT_EQ(emm.MapPages(handle, 0x103, 0), 1);
  pc::MK_FP(pc::kPageFrameSegment, 3 * 0x4000)[0] = 0x42;
  EXPECT_EQ(emm.MapPages(handle, 0x100, 0), 1);
  EXPECT_EQ(pc::MK_FP(pc::kPageFrameSegment, 0)[0], 0x42) << "the same page shows in page 0";
}

// A manager of the test's own: function 41h fails with 80h, 42h with 84h.
void failing_manager(pc::REGS& r, pc::SREGS&) {
  if (r.h.ah == 0x40) {
    r.h.ah = 0;
  } else {
    r.h.ah = r.h.ah == 0x42 ? 0x84 : 0x80;
  }
}

TEST_F(Emm, PageCountsRecordNoFailure) {
  pc::ctx().cpu.place(0xD800, 0, failing_manager);
  pc::setvect(0x67, pc::far_isr(0xD800, 0));
  EMSLIBRARY emm;
  EXPECT_EQ(emm.GetSegment(), 0);
  EXPECT_EQ(emm.Error(), 0x80);
  EXPECT_EQ(emm.GetFreePages(), 0);
  EXPECT_EQ(emm.GetTotalPages(), 0);
  EXPECT_EQ(emm.Error(), 0x80);
}

class NoEmm : public test::MachineTest {
 protected:
  NoEmm() { settings_.ems_present = 0; }
};

TEST_F(NoEmm, ConstructionEndsTheProgramSilently) {
  EXPECT_EXIT(EMSLIBRARY(), testing::ExitedWithCode(0), "^$");
}

TEST_F(Emm, BackBufferIsTheFrameBackedByFourPages) {
  EMSLIBRARY emm;
  int16_t handle = 0;
  uint8_t* buffer = MapBackBuffer(emm, &handle);
  ASSERT_EQ(buffer, pc::MK_FP(pc::kPageFrameSegment, 0));
  EXPECT_NE(handle, 0);
  EXPECT_EQ(emm.GetFreePages(), 4);
  for (int i = 0; i < 64000; ++i) buffer[i] = static_cast<uint8_t>(i / 0x4000 + 1);
  EXPECT_EQ(emm.MapPages(static_cast<uint16_t>(handle), 0, 3), 1);
  EXPECT_EQ(buffer[0], 4) << "logical page 3 holds what was written through physical page 3";
}

struct Refusal {
  const char* what;
  uint8_t alloc_fails;
  int32_t pages;
};

class RefusingEmm : public test::MachineTest, public testing::WithParamInterface<Refusal> {
 protected:
  RefusingEmm() {
    settings_.ems_alloc_fails = GetParam().alloc_fails;
    settings_.ems_pages = GetParam().pages;
  }
};

TEST_P(RefusingEmm, NoBackBufferWhenTheManagerRefusesThePages) {
  EMSLIBRARY emm;
  int16_t handle = -1;
  EXPECT_EQ(MapBackBuffer(emm, &handle), nullptr);
  EXPECT_EQ(handle, 0);
  EXPECT_NE(emm.Error(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusingEmm,
                         testing::Values(Refusal{"RefusesEveryAllocation", 1, 512},
                                         Refusal{"HasOnlyThreePages", 0, 3}),
                         [](const testing::TestParamInfo<Refusal>& i) { return i.param.what; });

}  // namespace
