#include "pc/xms.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pc/cpu.h"
#include "pc/farheap.h"
#include "pc/memory.h"
#include "support/machine_fixture.h"

namespace {

class Xms : public test::MachineTest {
 protected:
  void SetUp() override {
    test::MachineTest::SetUp();
    pc::REGS r{};
    pc::SREGS s{};
    r.x.ax = 0x4310;
    pc::int86x(0x2F, &r, &r, &s);
    driver_ = pc::far_isr(s.es, r.x.bx);
  }

  pc::REGS call(uint8_t function, uint16_t dx = 0) {
    pc::REGS r{};
    pc::SREGS s{};
    r.h.ah = function;
    r.x.dx = dx;
    pc::far_call(driver_, r, s);
    return r;
  }

  uint16_t allocate(uint16_t kb) {
    const pc::REGS r = call(0x09, kb);
    EXPECT_EQ(r.x.ax, 1) << "allocating " << kb << " KB";
    return r.x.dx;
  }

  // Moves through a move structure in conventional memory; AX and BL come back.
  pc::REGS move(uint32_t length, uint16_t from, uint32_t from_offset, uint16_t to,
                uint32_t to_offset) {
    auto* m = static_cast<uint8_t*>(pc::farmalloc(16));
    const uint32_t at = pc::linear(m);
    pc::poke32(at, length);
    pc::poke16(at + 4, from);
    pc::poke32(at + 6, from_offset);
    pc::poke16(at + 10, to);
    pc::poke32(at + 12, to_offset);
    pc::REGS r{};
    pc::SREGS s{};
    r.h.ah = 0x0B;
    s.ds = pc::FP_SEG(m);
    r.x.si = pc::FP_OFF(m);
    pc::far_call(driver_, r, s);
    pc::farfree(m);
    return r;
  }

  static uint32_t far_address(const void* p) {
    return (static_cast<uint32_t>(pc::FP_SEG(p)) << 16) | pc::FP_OFF(p);
  }

  pc::far_isr driver_;
};

TEST_F(Xms, InstallCheckAndEntryPoint) {
  pc::REGS r{};
  r.x.ax = 0x4300;
  pc::int86(0x2F, &r, &r);
  EXPECT_EQ(r.h.al, 0x80);
  EXPECT_EQ(driver_, pc::far_isr(pc::kXmsSegment, pc::kXmsEntry));
  const pc::REGS v = call(0x00);
  EXPECT_EQ(v.x.ax, 0x0200);
}

TEST_F(Xms, SizesFollowAllocations) {
  pc::REGS r = call(0x08);
  EXPECT_EQ(r.x.ax, 1024);
  EXPECT_EQ(r.x.dx, 1024);
  const uint16_t a = allocate(100);
  allocate(200);
  EXPECT_EQ(call(0x0A, a).x.ax, 1);
  r = call(0x08);
  EXPECT_EQ(r.x.ax, 724);
  EXPECT_EQ(r.x.dx, 824);
  allocate(724);
  allocate(100);
  r = call(0x08);
  EXPECT_EQ(r.x.ax, 0);
  EXPECT_EQ(r.x.dx, 0);
  EXPECT_EQ(r.h.bl, 0xA0);
}

TEST_F(Xms, FailedCallsAnswerZeroWithTheirError) {
  const uint16_t h = allocate(1);
  struct Case {
    const char* what;
    uint8_t function;
    uint16_t dx;
    uint8_t error;
  } cases[] = {
      {"allocate more than there is", 0x09, 1025, 0xA0},
      {"free an unknown handle", 0x0A, 99, 0xA2},
      {"free handle 0", 0x0A, 0, 0xA2},
      {"lock an unknown handle", 0x0C, 99, 0xA2},
      {"unlock a block not locked", 0x0D, h, 0xAA},
      {"function 0Fh", 0x0F, 0, 0x80},
      {"function 88h", 0x88, 0, 0x80},
  };
  for (const Case& c : cases) {
    const pc::REGS r = call(c.function, c.dx);
    EXPECT_EQ(r.x.ax, 0) << c.what;
    EXPECT_EQ(r.h.bl, c.error) << c.what;
  }
}

TEST_F(Xms, HandlesRunOut) {
  for (int k = 0; k < pc::kXmsHandles; ++k) allocate(0);
  const pc::REGS r = call(0x09, 1);
  EXPECT_EQ(r.x.ax, 0);
  EXPECT_EQ(r.h.bl, 0xA1);
  EXPECT_EQ(call(0x08).x.dx, 1024);  // empty blocks take no memory
}

TEST_F(Xms, MovesBothWays) {
  const uint16_t h = allocate(64);
  auto* out = static_cast<uint8_t*>(pc::farmalloc(0x8010));
  for (int i = 0; i < 0x8010; ++i) out[i] = static_cast<uint8_t>(i ^ (i >> 8));
  // To extended memory at offset 1 KB, from an address with a non-zero offset.
  const uint32_t src = (static_cast<uint32_t>(pc::FP_SEG(out)) << 16) | 0x0010;
  EXPECT_EQ(move(0x8000, 0, src, h, 1024).x.ax, 1);

  auto* back = static_cast<uint8_t*>(pc::farcalloc(1, 0x8000));
  EXPECT_EQ(move(0x8000, h, 1024, 0, far_address(back)).x.ax, 1);
  EXPECT_EQ(memcmp(back, out + 0x10, 0x8000), 0);

  // Within extended memory, and into video memory straight from a block.
  const uint16_t other = allocate(32);
  EXPECT_EQ(move(0x100, h, 1024 + 0x40, other, 0).x.ax, 1);
  EXPECT_EQ(move(0x100, other, 0, 0, 0xA0000000).x.ax, 1);
  EXPECT_EQ(memcmp(pc::MK_FP(0xA000, 0), out + 0x50, 0x100), 0);
}

TEST_F(Xms, MovesThatDoNotFit) {
  const uint16_t h = allocate(4);
  const uint32_t low = 0x20000000;  // 2000:0000
  struct Case {
    const char* what;
    uint32_t length;
    uint16_t from;
    uint32_t from_offset;
    uint16_t to;
    uint32_t to_offset;
    uint8_t error;
  } cases[] = {
      {"odd length", 3, 0, low, h, 0, 0xA7},
      {"unknown source handle", 2, 9, 0, h, 0, 0xA3},
      {"source offset past the block", 2, h, 4097, 0, low, 0xA4},
      {"unknown destination handle", 2, 0, low, 9, 0, 0xA5},
      {"destination offset past the block", 2, 0, low, h, 5000, 0xA6},
      {"running past the block's end", 4096, 0, low, h, 2, 0xA7},
      {"running past the address space", 0x40, 0, 0xFFFFFFF0, h, 0, 0xA7},
  };
  for (const Case& c : cases) {
    const pc::REGS r = move(c.length, c.from, c.from_offset, c.to, c.to_offset);
    EXPECT_EQ(r.x.ax, 0) << c.what;
    EXPECT_EQ(r.h.bl, c.error) << c.what;
  }
  EXPECT_EQ(move(4096, 0, low, h, 0).x.ax, 1);  // exactly the block
}

TEST_F(Xms, LockGivesTheLinearAddressAndHoldsTheBlock) {
  const uint16_t a = allocate(100);
  const uint16_t b = allocate(10);
  pc::REGS r = call(0x0C, b);
  ASSERT_EQ(r.x.ax, 1);
  EXPECT_EQ((static_cast<uint32_t>(r.x.dx) << 16) | r.x.bx, 0x110000u + 100 * 1024);
  r = call(0x0C, a);
  EXPECT_EQ((static_cast<uint32_t>(r.x.dx) << 16) | r.x.bx, 0x110000u);

  r = call(0x0A, b);
  EXPECT_EQ(r.x.ax, 0);
  EXPECT_EQ(r.h.bl, 0xAB);  // locked
  EXPECT_EQ(call(0x0D, b).x.ax, 1);
  EXPECT_EQ(call(0x0D, b).x.ax, 0);
  EXPECT_EQ(call(0x0A, b).x.ax, 1);
  EXPECT_EQ(call(0x0C, b).h.bl, 0xA2);
}

}  // namespace
