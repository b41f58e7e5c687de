// The data-file check: every name of its list opens, or the first that does
// not is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "setup/data_files.h"
#include "support/run.h"

namespace {

std::vector<std::string> list() {
  std::vector<std::string> names;
  for (const char* const* n = DataFileList; strcmp(*n, kEndMark) != 0; ++n) names.push_back(*n);
  return names;
}

// A folder with an empty file of every listed name and the program itself.
class DiscScan : public ::testing::Test {
 protected:
  DiscScan() {
    for (const std::string& name : list()) g_.write(name, "");
  }
  test::RunResult scan() const { return g_.pcrun({"--virtual", "--headless", "discscan.ovp", "CD"}); }
  void remove(const std::string& name) const { std::filesystem::remove(g_.file(name)); }
  test::GameFolder g_;
};

TEST_F(DiscScan, EveryFilePresentSaysNothing) {
  const test::RunResult r = scan();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(DiscScan, TheFirstMissingFileInListOrderIsNamed) {
  struct Case {
    std::vector<std::string> missing;
    const char* says;
  };
  const Case cases[] = {
      {{"stage3-5.map"}, "stage3-5.map is not found."},
      {{"title.cvz", "vorlask.cfg"}, "vorlask.cfg is not found."},
      {{"stage6.ovp", "stage3-5.map"}, "stage3-5.map is not found."},
      {{"vorlask2.cpt"}, "vorlask2.cpt is not found."},
      {{"vorlask"}, "vorlask is not found."},
      {{"title.cvz"}, "title.cvz is not found."},
  };
  for (const Case& c : cases) {
    for (const std::string& name : c.missing) remove(name);
    const test::RunResult r = scan();
    EXPECT_EQ(r.exit_code, 1) << c.says;
    EXPECT_EQ(r.out, c.says);
    for (const std::string& name : c.missing) g_.write(name, "");
  }
}

TEST(DiscScanList, NamesTheLaunchersFileAndOnlyProgramsThisGameHas) {
  const std::vector<std::string> names = list();
  EXPECT_EQ(names.size(), 199u);
  EXPECT_EQ(names.front(), "vorlask.cfg");
  EXPECT_EQ(names.back(), "title.cvz");
  for (const char* absent : {"vorlask.exe", "show.ovp"})
    EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
  EXPECT_EQ(names[2], "vorlask");
  for (const std::string& n : names) EXPECT_LE(n.size(), 12u) << n;
}

}  // namespace
