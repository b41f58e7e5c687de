// The CD edition's installer through pcrun: drive C's folder, the commands it
// ran (exec.log) and the modes it set (mode.log).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run.h"

namespace fs = std::filesystem;

namespace {

const char* const kMaps[] = {"stage1-3.map", "stage2-3.map", "stage3-3.map",
                             "stage4-3.map", "stage5-3.map", "stage6-3.map"};

// A CD folder with six maps and a state file of their own bytes.
class Install : public ::testing::Test {
 protected:
  Install() {
    for (const char* map : kMaps) g_.write(map, std::string("map ") + map);
    g_.write("vorlask.stt", std::string(60, '\x07'));
    fs::create_directory(g_.file("c"));
  }
  test::RunResult install(const std::vector<std::string>& words, const std::string& capture) const {
    std::vector<std::string> args = {"--virtual", "--headless", "--drive-c", "c", "--capture", capture,
                                     "install.ovp"};
    args.insert(args.end(), words.begin(), words.end());
    return g_.pcrun(args);
  }
  std::string installed(const std::string& name) const { return g_.read("c/vorlask/" + name); }
  bool is_installed(const std::string& name) const { return fs::exists(g_.file("c/vorlask/" + name)); }
  // The commands of a run's exec.log, each with its result, without the times.
  std::vector<std::string> commands(const std::string& capture) const {
    std::istringstream log(g_.read(capture + "/exec.log"));
    std::vector<std::string> out;
    std::string line;
    while (std::getline(log, line)) out.push_back(line.substr(line.find(' ') + 1));
    return out;
  }
  std::string modes(const std::string& capture) const {
    std::istringstream log(g_.read(capture + "/mode.log"));
    std::string out, ms, mode;
    while (log >> ms >> mode) out += mode + " ";
    return out;
  }
  test::GameFolder g_;
};

TEST_F(Install, MakesTheFolderAndCopiesTheMapsAndTheStateFile) {
  const test::RunResult r = install({"CD"}, "cap");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const char* map : kMaps) EXPECT_EQ(installed(map), std::string("map ") + map) << map;
  EXPECT_EQ(installed("vorlask.stt"), std::string(60, '\x07'));
  EXPECT_FALSE(is_installed("vorlask.cfg"));
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(g_.file("c/vorlask"))) files += e.is_regular_file();
  EXPECT_EQ(files, 7u);
  EXPECT_EQ(modes("cap"), "13h 03h ");
  EXPECT_EQ(commands("cap"), (std::vector<std::string>{"system md c:\\vorlask -> 0",
                                                       "system copy stage?-3.map c:\\vorlask\\. -> 0",
                                                       "system copy vorlask.stt c:\\vorlask\\. -> 0"}));
}

TEST_F(Install, ASecondRunCopiesNothing) {
  ASSERT_EQ(install({"CD"}, "cap1").exit_code, 0);
  g_.write("stage2-3.map", "changed");
  const test::RunResult r = install({"CD"}, "cap2");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(installed("stage2-3.map"), "map stage2-3.map");
  EXPECT_TRUE(commands("cap2").empty());
  EXPECT_EQ(modes("cap2"), "13h 03h ");
}

TEST_F(Install, WithoutTheWordNothingIsMade) {
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{}, {"cd"}, {"CDX"}, {"TITLE"}}) {
    const test::RunResult r = install(words, "cap");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_FALSE(fs::exists(g_.file("c/vorlask")));
  }
  EXPECT_TRUE(commands("cap").empty());
  EXPECT_EQ(modes("cap"), "13h 03h 13h 03h 13h 03h 13h 03h ");
}

TEST_F(Install, AFolderWithoutTheFirstMapGetsTheCopies) {
  fs::create_directories(g_.file("c/vorlask"));
  g_.write("c/vorlask/stage2-3.map", "old");
  const test::RunResult r = install({"CD"}, "cap");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  for (const char* map : kMaps) EXPECT_EQ(installed(map), std::string("map ") + map) << map;
  EXPECT_EQ(commands("cap").front(), "system md c:\\vorlask -> 1");
}

TEST_F(Install, WithoutAStateFileTheMapsStillInstall) {
  fs::remove(g_.file("vorlask.stt"));
  const test::RunResult r = install({"CD"}, "cap");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(installed("stage6-3.map"), "map stage6-3.map");
  EXPECT_EQ(commands("cap").back(), "system copy vorlask.stt c:\\vorlask\\. -> 1");
}

TEST_F(Install, AFailedMapCopyIsReportedAndLeavesNoFirstMap) {
  fs::create_directories(g_.file("c/vorlask/stage3-3.map"));
  const test::RunResult r = install({"CD"}, "cap");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "install: copy stage?-3.map c:\\vorlask\\. failed\n");
  EXPECT_FALSE(is_installed("stage1-3.map"));
  EXPECT_EQ(commands("cap").size(), 3u) << "the state file's copy still runs";
  EXPECT_EQ(modes("cap"), "13h 03h ");

  fs::remove(g_.file("c/vorlask/stage3-3.map"));
  const test::RunResult again = install({"CD"}, "cap2");
  EXPECT_EQ(again.exit_code, 0) << again.err;
  for (const char* map : kMaps) EXPECT_EQ(installed(map), std::string("map ") + map) << map;
}

}  // namespace
