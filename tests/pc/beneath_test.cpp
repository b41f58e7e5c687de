#include "pc/beneath.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

// The walk used where openat2 is missing keeps every name beneath its folder.
TEST(Beneath, ByPartsOpensFoldersBeneathAndRefusesWaysOut) {
  char tmpl[] = "/tmp/vorlask-beneath-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string root = tmpl;
  std::filesystem::create_directories(root + "/top/a/b");
  std::filesystem::create_directory(root + "/out");
  std::filesystem::create_directory_symlink(root + "/out", root + "/top/away");
  std::filesystem::create_directory_symlink("b", root + "/top/a/inside");
  const int top = open((root + "/top").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(top, 0);
  const struct {
    const char* relative;
    int err;  // 0: opens
  } cases[] = {
      {".", 0},          {"a", 0},        {"a/b/", 0},     {"a//b/.", 0},   {"/tmp", EACCES},
      {"..", EACCES},    {"a/../..", EACCES}, {"away", EACCES}, {"away/", EACCES}, {"a/inside", EACCES},
      {"a/none", ENOENT},
  };
  for (const auto& c : cases) {
    errno = 0;
    const int fd = pc::open_folder_by_parts(top, c.relative);
    if (c.err == 0) {
      EXPECT_GE(fd, 0) << c.relative;
    } else {
      EXPECT_LT(fd, 0) << c.relative;
      EXPECT_EQ(errno, c.err) << c.relative;
    }
    if (fd >= 0) close(fd);
  }
  close(top);
  std::filesystem::remove_all(root);
}

}  // namespace
