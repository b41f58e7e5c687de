#include "pc/farheap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pc/far_block.h"
#include "pc/memory.h"
#include "support/machine_fixture.h"

namespace {

using FarHeap = test::MachineTest;

constexpr uint32_t kWhole = 0xA0000 - 0x1000;

TEST_F(FarHeap, BlocksArePlacedFirstFitOnParagraphsInConventionalMemory) {
  EXPECT_EQ(pc::farcoreleft(), kWhole);
  const uint32_t sizes[] = {1, 17, 4000, 70000, 16};
  uint32_t expected = 0x1000;
  for (const uint32_t size : sizes) {
    void* p = pc::farmalloc(size);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pc::FP_OFF(p), 0);
    EXPECT_EQ(pc::linear(p), expected) << size << " bytes";
    expected += (size + 15) / 16 * 16;
  }
  EXPECT_EQ(pc::farcoreleft(), 0xA0000 - expected);
}

TEST_F(FarHeap, ABlockAbove64KbIsOneRunOfMemory) {
  auto* p = static_cast<uint8_t*>(pc::farmalloc(300000));
  ASSERT_NE(p, nullptr);
  for (uint32_t i = 0; i < 300000; ++i) p[i] = static_cast<uint8_t>(i % 251);
  auto* next = static_cast<uint8_t*>(pc::farmalloc(16));
  ASSERT_NE(next, nullptr);
  EXPECT_GE(next, p + 300000);
  for (uint32_t i = 0; i < 300000; i += 4099) ASSERT_EQ(p[i], i % 251);
}

TEST_F(FarHeap, ExhaustionGivesNull) {
  EXPECT_EQ(pc::farmalloc(kWhole + 1), nullptr);
  EXPECT_EQ(pc::farmalloc(0xFFFFFFFF), nullptr);
  EXPECT_EQ(pc::farmalloc(0), nullptr);
  void* all = pc::farmalloc(kWhole);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(pc::farcoreleft(), 0);
  EXPECT_EQ(pc::farmalloc(1), nullptr);
  EXPECT_EQ(pc::farcalloc(1, 1), nullptr);
  pc::farfree(all);
  EXPECT_EQ(pc::farcoreleft(), kWhole);
}

TEST_F(FarHeap, FreedBlocksAreReusedAndJoinTheirNeighbours) {
  void* a = pc::farmalloc(1000);
  void* b = pc::farmalloc(1000);
  void* c = pc::farmalloc(1000);
  pc::farfree(a);
  EXPECT_EQ(pc::farmalloc(500), a);  // the first gap that holds it
  void* d = pc::farmalloc(2000);     // the gap left of b holds only 496 bytes
  EXPECT_GT(pc::linear(d), pc::linear(c));
  pc::farfree(b);
  pc::farfree(c);
  pc::farfree(a);
  pc::farfree(d);
  EXPECT_EQ(pc::farcoreleft(), kWhole);
  EXPECT_EQ(pc::linear(pc::farmalloc(3000)), 0x1000u);
}

TEST_F(FarHeap, ABlocksEndIsTheEndOfWhatWasAskedForAndFollowsItsReuse) {
  auto* a = static_cast<uint8_t*>(pc::farmalloc(1000));
  auto* b = static_cast<uint8_t*>(pc::farmalloc(40));
  EXPECT_EQ(pc::far_block_end(a), a + 1000);
  EXPECT_EQ(pc::far_block_end(a + 999), a + 1000);
  EXPECT_EQ(pc::far_block_end(b + 3), b + 40);
  EXPECT_EQ(pc::far_block_end(a + 1000), nullptr);  // the paragraph's slack is no block's
  EXPECT_EQ(pc::far_block_end(a), a + 1000);        // asked again, as the blitters do
  // The same place handed out again, smaller: its end is the new one.
  pc::farfree(a);
  EXPECT_EQ(pc::far_block_end(a), nullptr);
  auto* c = static_cast<uint8_t*>(pc::farmalloc(100));
  ASSERT_EQ(c, a);
  EXPECT_EQ(pc::far_block_end(c + 50), c + 100);
  EXPECT_EQ(pc::far_block_end(c + 100), nullptr);
  pc::farfree(b);
  pc::farfree(c);
}

TEST_F(FarHeap, FarcoreleftIsTheLargestGap) {
  void* a = pc::farmalloc(0x10000);
  void* b = pc::farmalloc(16);
  ASSERT_NE(pc::farmalloc(kWhole - 0x10000 - 16 - 0x8000), nullptr);
  pc::farfree(a);
  EXPECT_EQ(pc::farcoreleft(), 0x10000u);  // a's gap beats the 32 KB at the top
  pc::farfree(b);
  EXPECT_EQ(pc::farcoreleft(), 0x10010u);
}

TEST_F(FarHeap, FarcallocClearsAReusedBlock) {
  void* dirty = pc::farmalloc(256);
  memset(dirty, 0xEE, 256);
  pc::farfree(dirty);
  auto* p = static_cast<uint8_t*>(pc::farcalloc(16, 16));
  ASSERT_EQ(p, dirty);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(p[i], 0);
  EXPECT_EQ(pc::farcalloc(0x10000, 0x10000), nullptr);  // the product overflows 32 bits
}

TEST_F(FarHeap, FreeingNullIsHarmless) {
  pc::farfree(nullptr);
  EXPECT_EQ(pc::farcoreleft(), kWhole);
}

TEST_F(FarHeap, FreeingWhatItDidNotHandOutIsAnError) {
  void* p = pc::farmalloc(64);
  EXPECT_DEATH(pc::farfree(pc::MK_FP(0x2000, 0)), "no block of the far heap");
  EXPECT_DEATH(pc::farfree(static_cast<uint8_t*>(p) + 16), "no block of the far heap");
  pc::farfree(p);
  EXPECT_DEATH(pc::farfree(p), "no block of the far heap");
}

}  // namespace
