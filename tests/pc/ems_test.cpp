#include "pc/ems.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pc/bios.h"
#include "pc/cpu.h"
#include "pc/memory.h"
#include "support/ems_call.h"
#include "support/machine_fixture.h"

namespace {

using test::ems;

uint16_t allocate(uint16_t pages) {
  const pc::REGS r = ems(0x43, pages);
  EXPECT_EQ(r.h.ah, 0) << "allocating " << pages << " pages";
  return r.x.dx;
}

uint8_t map(uint16_t handle, uint8_t physical, uint16_t logical) {
  return ems(0x44, logical, handle, physical).h.ah;
}

uint8_t* frame(int physical) { return pc::MK_FP(pc::kPageFrameSegment, physical * 0x4000); }

bool name_at_vector_segment() {
  const pc::far_isr v = pc::getvect(0x67);
  return memcmp(pc::MK_FP(v.seg(), pc::kEmsNameOffset), "EMMXXXX0", 8) == 0;
}

class Ems : public test::MachineTest {
 protected:
  Ems() { settings_.ems_pages = 8; }
};

class NoEms : public test::MachineTest {
 protected:
  NoEms() { settings_.ems_present = 0; }
};

class RefusingEms : public test::MachineTest {
 protected:
  RefusingEms() { settings_.ems_alloc_fails = 1; }
};

constexpr uint16_t kTheHandle = 0xBEEF;  // stands for the handle the test allocated

struct Call {
  const char* what;
  uint8_t function, al;
  uint16_t bx, dx;
  uint8_t status;
};

TEST_F(Ems, StatusCodes) {
  const uint16_t handle = allocate(2);
  const Call calls[] = {
      {"status", 0x40, 0, 0, 0, 0x00},
      {"zero pages", 0x43, 0, 0, 0, 0x89},
      {"more pages than the manager has", 0x43, 0, 9, 0, 0x87},
      {"more pages than are free", 0x43, 0, 7, 0, 0x88},
      {"map with an unknown handle", 0x44, 0, 0, 77, 0x83},
      {"map with the system's handle", 0x44, 0, 0, 0, 0x83},
      {"map a logical page past the handle's", 0x44, 0, 2, kTheHandle, 0x8A},
      {"map onto physical page 4", 0x44, 4, 0, kTheHandle, 0x8B},
      {"map onto physical page FFh", 0x44, 0xFF, 0, kTheHandle, 0x8B},
      {"map the last logical page", 0x44, 3, 1, kTheHandle, 0x00},
      {"unmap", 0x44, 3, 0xFFFF, kTheHandle, 0x00},
      {"release an unknown handle", 0x45, 0, 0, 77, 0x83},
      {"function 3Fh", 0x3F, 0, 0, 0, 0x84},
      {"function 47h", 0x47, 0, 0, 0, 0x84},
      {"function 5Ah", 0x5A, 0, 0, 0, 0x84},
  };
  for (const Call& c : calls) {
    const uint16_t dx = c.dx == kTheHandle ? handle : c.dx;
    EXPECT_EQ(ems(c.function, c.bx, dx, c.al).h.ah, c.status) << c.what;
  }
  // None of the failed allocations took pages.
  EXPECT_EQ(ems(0x42).x.bx, 6);
}

TEST_F(Ems, FrameSegmentAndVersion) {
  const pc::REGS frame = ems(0x41);
  EXPECT_EQ(frame.h.ah, 0);
  EXPECT_EQ(frame.x.bx, 0xE000);
  const pc::REGS version = ems(0x46);
  EXPECT_EQ(version.h.ah, 0);
  EXPECT_EQ(version.h.al, 0x40);
}

TEST_F(Ems, PageCountsFollowAllocations) {
  pc::REGS r = ems(0x42);
  EXPECT_EQ(r.h.ah, 0);
  EXPECT_EQ(r.x.bx, 8);
  EXPECT_EQ(r.x.dx, 8);
  const uint16_t a = allocate(3);
  const uint16_t b = allocate(4);
  EXPECT_NE(a, b);
  EXPECT_EQ(ems(0x42).x.bx, 1);
  EXPECT_EQ(ems(0x45, 0, a).h.ah, 0);
  r = ems(0x42);
  EXPECT_EQ(r.x.bx, 4);
  EXPECT_EQ(r.x.dx, 8);
  EXPECT_EQ(ems(0x45, 0, a).h.ah, 0x83);  // released already
}

TEST_F(Ems, TheFrameShowsTheMappedPages) {
  const uint16_t handle = allocate(4);
  for (int k = 0; k < 4; ++k) ASSERT_EQ(map(handle, static_cast<uint8_t>(k), k), 0);
  // The four pages serve as one 64 KB segment.
  uint8_t* buffer = frame(0);
  for (uint32_t i = 0; i < 64000; ++i) buffer[i] = static_cast<uint8_t>(i * 7 + i / 251);

  // Logical page 2 shown at physical page 0 as well: one page, two windows.
  ASSERT_EQ(map(handle, 0, 2), 0);
  EXPECT_EQ(memcmp(frame(0), frame(2), 0x4000), 0);
  frame(0)[5] ^= 0xFF;
  EXPECT_EQ(frame(2)[5], frame(0)[5]);
  frame(0)[5] ^= 0xFF;

  // Back to logical page 0: its bytes were kept in the store.
  ASSERT_EQ(map(handle, 0, 0), 0);
  for (uint32_t i = 0; i < 64000; ++i)
    ASSERT_EQ(buffer[i], static_cast<uint8_t>(i * 7 + i / 251)) << "byte " << i;

  // Another handle's pages are its own.
  const uint16_t other = allocate(1);
  ASSERT_EQ(map(other, 1, 0), 0);
  memset(frame(1), 0x5A, 0x4000);
  ASSERT_EQ(map(handle, 1, 1), 0);
  EXPECT_EQ(frame(1)[0], static_cast<uint8_t>(0x4000 * 7 + 0x4000 / 251));
}

TEST_F(Ems, ReleasedPagesLeaveTheFrame) {
  const uint16_t handle = allocate(4);
  ASSERT_EQ(map(handle, 0, 0), 0);
  memset(frame(0), 0x77, 16);
  ASSERT_EQ(ems(0x45, 0, handle).h.ah, 0);
  EXPECT_EQ(frame(0)[0], 0);
  frame(0)[0] = 0x11;  // lands in no page of the store
  const uint16_t again = allocate(4);
  ASSERT_EQ(map(again, 0, 0), 0);
  EXPECT_EQ(frame(0)[0], 0x77);
}

using EmsWith512Pages = test::MachineTest;

TEST_F(EmsWith512Pages, HandlesRunOut) {
  for (int k = 1; k < pc::kEmsHandles; ++k) ASSERT_EQ(ems(0x43, 1).h.ah, 0) << k;
  const pc::REGS r = ems(0x43, 1);
  EXPECT_EQ(r.h.ah, 0x85);
  EXPECT_EQ(ems(0x42).x.bx, 512 - (pc::kEmsHandles - 1));
}

TEST_F(Ems, TheManagerNamesItselfAtItsVectorsSegment) {
  EXPECT_TRUE(name_at_vector_segment());
  EXPECT_EQ(pc::getvect(0x67).seg(), pc::kEmsSegment);
}

TEST_F(NoEms, Int67StaysAtTheBiosStub) {
  EXPECT_EQ(pc::getvect(0x67), pc::far_isr(pc::kBiosSegment, 0xFF53));
  EXPECT_FALSE(name_at_vector_segment());
  for (const uint8_t function : {0x40, 0x42, 0x43}) {
    const pc::REGS r = ems(function, 4, 0x1234);
    EXPECT_EQ(r.h.ah, function);
    EXPECT_EQ(r.x.bx, 4);
    EXPECT_EQ(r.x.dx, 0x1234);
  }
}

TEST_F(RefusingEms, AnswersButAllocatesNothing) {
  EXPECT_TRUE(name_at_vector_segment());
  EXPECT_EQ(ems(0x40).h.ah, 0);
  const pc::REGS counts = ems(0x42);
  EXPECT_EQ(counts.x.bx, 512);
  EXPECT_EQ(counts.x.dx, 512);
  const pc::REGS r = ems(0x43, 4, 0x1234);
  EXPECT_EQ(r.h.ah, 0x85);
  EXPECT_EQ(r.x.dx, 0x1234);
  EXPECT_EQ(ems(0x42).x.bx, 512);
  EXPECT_EQ(map(0, 0, 0), 0x83);
}

}  // namespace
