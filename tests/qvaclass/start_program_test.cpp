// A program built on the library, run through pcrun on machines with and
// without the expanded memory it needs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

TEST(StartProgram, RunsThroughWithExpandedMemory) {
  test::GameFolder folder;
  const test::RunResult r = folder.pcrun({"--virtual", "--headless", "qvastart"});
  EXPECT_EQ(r.exit_code, 3) << r.err;
  EXPECT_EQ(r.err, "");
}

TEST(StartProgram, NoManagerEndsItSilentlyBeforeMain) {
  test::GameFolder folder;
  const test::RunResult r =
      folder.pcrun({"--virtual", "--headless", "--ems-pages", "none", "qvastart"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

TEST(StartProgram, RefusedPagesEndItInTextModeAsAMissingBackBuffer) {
  using Words = std::vector<std::string>;
  for (const Words& setting : {Words{"--ems-alloc-fails"}, Words{"--ems-pages", "3"}}) {
    SCOPED_TRACE(setting.front());
    test::GameFolder folder;
    Words args{"--virtual", "--headless", "--capture", folder.file("capture")};
    args.insert(args.end(), setting.begin(), setting.end());
    args.push_back("qvastart");
    const test::RunResult r = folder.pcrun(args);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err.rfind("Insufficient EMS Memory!!!: ", 0), 0u) << r.err;
    const std::string modes = folder.read("capture/mode.log");
    EXPECT_EQ(modes.substr(modes.size() - 4), "03h\n") << modes;
  }
}

TEST(StartProgram, AMissingDigitFileIsNamed) {
  test::GameFolder folder;
  std::remove(folder.file("digit.qva").c_str());
  const test::RunResult r = folder.pcrun({"--virtual", "--headless", "qvastart"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "digit.qva: No such file or directory\n");
}

}  // namespace
