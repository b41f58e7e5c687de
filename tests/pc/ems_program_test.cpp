// Expanded memory as a program started through pcrun sees it.
#include <gtest/gtest.h>

#include "support/run.h"

namespace {

TEST(EmsProgram, NoManager) {
  test::GameFolder folder;
  const test::RunResult r = folder.pcrun({"--virtual", "--headless", "--ems-pages", "none", "emsinfo"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.out, "no manager\n");
}

TEST(EmsProgram, ThreePages) {
  test::GameFolder folder;
  const test::RunResult r = folder.pcrun({"--virtual", "--headless", "--ems-pages", "3", "emsinfo"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.out, "status 00\npages 3 free of 3\nallocate 4: 87\n");
}

TEST(EmsProgram, DefaultManager) {
  test::GameFolder folder;
  const test::RunResult r = folder.pcrun({"--virtual", "--headless", "emsinfo"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "status 00\npages 512 free of 512\nallocate 4: 00\nframe aliases the pages\n"
            "release: 00\n");
}

TEST(EmsProgram, RefusingManager) {
  test::GameFolder folder;
  const test::RunResult r = folder.pcrun({"--virtual", "--headless", "--ems-alloc-fails", "emsinfo"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.out, "status 00\npages 512 free of 512\nallocate 4: 85\n");
}

}  // namespace
