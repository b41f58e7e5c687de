#include "support/dos_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

DosFolderTest::DosFolderTest() {
  char tmpl[] = "/tmp/vorlask-dos-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  root_ = tmpl;
  fs::create_directory(root_ + "/game");
  fs::create_directory(root_ + "/drive-c");
  const std::string drive_c = root_ + "/drive-c";
  drive_c.copy(settings_.drive_c, sizeof settings_.drive_c - 1);
}

DosFolderTest::~DosFolderTest() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void DosFolderTest::SetUp() {
  saved_cwd_ = fs::current_path();
  fs::current_path(root_ + "/game");
  MachineTest::SetUp();
}

void DosFolderTest::TearDown() {
  MachineTest::TearDown();
  fs::current_path(saved_cwd_);
}

void DosFolderTest::write(const std::string& path, const std::string& content) const {
  std::ofstream out(root_ + "/" + path, std::ios::binary);
  out << content;
}

std::string DosFolderTest::read(const std::string& path) const {
  std::ifstream in(root_ + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool DosFolderTest::exists(const std::string& path) const {
  return fs::exists(fs::symlink_status(root_ + "/" + path));
}

std::set<std::string> DosFolderTest::tree() const {
  std::set<std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(root_))
    all.insert(fs::relative(e.path(), root_).string());
  return all;
}

}  // namespace test
