// The extended-memory class on the machine's XMS driver.
#include "qvaclass/xms.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pc/farheap.h"
#include "pc/memory.h"
#include "pc/xms.h"
#include "support/machine_fixture.h"

namespace {

using Xms = test::MachineTest;

TEST_F(Xms, FindsTheDriverAndAsksIt) {
  XMSLIBRARY xms;
  ASSERT_EQ(xms.xms_install(), 1);
  EXPECT_EQ(xms.driver, pc::far_isr(pc::kXmsSegment, pc::kXmsEntry));
  uint16_t version = 0, revision = 0, largest = 0, total = 0;
  xms.xms_version(version, revision);
  EXPECT_EQ(version, 0x0200);
  xms.xms_size(largest, total);
  EXPECT_EQ(total, 1024);
  const uint16_t handle = xms.xms_alloc(16);
  EXPECT_NE(handle, 0);
  xms.xms_size(largest, total);
  EXPECT_EQ(total, 1024 - 16);
  EXPECT_EQ(xms.xms_free(handle), 1);
  EXPECT_EQ(xms.xms_free(handle), 0);
}

TEST_F(Xms, MovesBlocksThereAndBack) {
  XMSLIBRARY xms;
  ASSERT_EQ(xms.xms_install(), 1);
  const uint16_t handle = xms.xms_alloc(8);
  auto* out = static_cast<uint8_t*>(pc::farmalloc(2048));
  auto* back = static_cast<uint8_t*>(pc::farmalloc(2048));
  for (int i = 0; i < 2048; ++i) out[i] = static_cast<uint8_t>(i * 3);
  testing::internal::CaptureStderr();
  xms.main2xms(handle, out, 4096, 2);
  std::memset(back, 0, 2048);
  xms.xms2main(handle, back, 4096, 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(std::memcmp(out, back, 2048), 0);
  EXPECT_EQ(xms.move.length, 2048u);
  EXPECT_EQ(xms.move.sourceHandle, handle);
  EXPECT_EQ(xms.move.destHandle, 0);
  EXPECT_EQ(xms.move.destOffset, static_cast<uint32_t>(pc::FP_SEG(back)) << 16);
}

TEST_F(Xms, AFailedMoveIsReportedAndTheCallEnds) {
  XMSLIBRARY xms;
  ASSERT_EQ(xms.xms_install(), 1);
  auto* block = static_cast<uint8_t*>(pc::farmalloc(1024));
  testing::internal::CaptureStderr();
  xms.xms2main(9, block, 0, 1);
  xms.main2xms(9, block, 0, 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("XMS is not MOVED!!!\n: ", 0), 0u) << err;
  EXPECT_NE(err.find("XMS is not MOVED!!!\n: ", 1), std::string::npos) << err;
}

}  // namespace
