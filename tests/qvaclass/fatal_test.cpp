// The shared fatal path: hooks undone last first, each once, and the error
// reported as it stood.
#include "qvaclass/fatal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

namespace {

void first() { std::fputs("first\n", stderr); }
void second() {
  errno = 0;  // undoing a hook must not change the error reported
  std::fputs("second\n", stderr);
}
void third() { std::fputs("third\n", stderr); }

TEST(Fatal, UndoesEveryHookHeldLastFirstThenReports) {
  EXPECT_EXIT(
      {
        qva::hold(first);
        qva::hold(second);
        qva::hold(second);
        qva::hold(third);
        qva::release(third);
        errno = ENOENT;
        qva::fatal("stage5-1.map");
      },
      testing::ExitedWithCode(0), "^second\nfirst\nstage5-1.map: No such file or directory\n$");
}

TEST(Fatal, EndProgramUndoesTheHooksAndEndsWithItsCode) {
  EXPECT_EXIT(
      {
        qva::hold(first);
        qva::end_program(255);
      },
      testing::ExitedWithCode(255), "^first\n$");
}

TEST(Fatal, AProgramMayChooseTheCodeOfItsFatalEnd) {
  EXPECT_EXIT(
      {
        qva::set_fatal_code(1);
        errno = ENOENT;
        qva::fatal("titles.qva");
      },
      testing::ExitedWithCode(1), "^titles.qva: No such file or directory\n$");
}

}  // namespace
