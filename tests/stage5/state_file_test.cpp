// The state file on disk: written, read back at start-up, and a file that
// cannot be written reported.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/state_file.h"
#include "engine/state_record.h"
#include "stage5/layers.h"
#include "support/temp_dir.h"
#include "world.h"

namespace {

// The tests' own current folder, for the program's files.
class StateOnDisk : public test::World {
 protected:
  void SetUp() override {
    World::SetUp();
    previous_ = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    World::TearDown();
  }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_.file(name), std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) {
    std::ifstream in(dir_.file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  test::TempDir dir_;
  std::string previous_;
};

TEST_F(StateOnDisk, SavedStateIsReadBackByTheNextStart) {
  SCORE = 4321;
  Player.energy = 77;
  enemy_scrollx = 12;
  SaveData();
  ASSERT_EQ(get("vorlask.stt").size(), 60u);
  std::string map = {0, 6, 0, 0, 30, 1, 1, 3};
  put("stage5-3.map", map);
  reset();
  LoadSavedData(0);
  EXPECT_EQ(SCORE, 4321);
  EXPECT_EQ(Player.energy, 77);
  EXPECT_EQ(enemy_datasize, 6);
}

TEST_F(StateOnDisk, AStateFileThatCannotBeWrittenIsReported) {
  ASSERT_EQ(mkdir(dir_.file("vorlask.stt").c_str(), 0755), 0);
  testing::internal::CaptureStderr();
  SaveData();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vorlask.stt: Is a directory\n");
}

TEST_F(StateOnDisk, AWriteThatFailsHalfwayKeepsThePreviousState) {
  const std::string previous(60, '\x07');
  put("vorlask.stt", previous);
  // Files may grow to 30 bytes only: the write stops halfway, as on a full disk.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 30;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStderr();
  SaveData();
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(said, "vorlask.stt: File too large\n");
  EXPECT_EQ(get("vorlask.stt"), previous);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(StateOnDisk, WithoutAStateFileTheStageStartsFresh) {
  put("stage5-3.map", std::string{0, 3, 1, 10, 3});
  LoadSavedData(1);
  EXPECT_EQ(SCORE, 0);
  EXPECT_EQ(enemy_scrollx, 0);
  EXPECT_EQ(Player.energy, 130);
}

}  // namespace
