#include "support/run.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace test {

namespace {

void link_all(const std::string& from, const std::string& to) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
    if (!entry.is_regular_file()) continue;
    const auto target = std::filesystem::path(to) / entry.path().filename();
    std::filesystem::create_symlink(entry.path(), target, ec);
  }
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

GameFolder::GameFolder() {
  char tmpl[] = "/tmp/vorlask-test-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  link_all(VORLASK_GAME_DIR, path_);
  link_all(VORLASK_TEST_PROGRAMS, path_);
}

GameFolder::~GameFolder() {
  if (getenv("VORLASK_KEEP_TEST_FOLDERS")) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void GameFolder::write(const std::string& name, const std::string& content) const {
  std::remove(file(name).c_str());  // a link to the game folder's file is replaced, not written through
  std::ofstream out(file(name), std::ios::binary);
  out << content;
}

std::string GameFolder::read(const std::string& name) const { return slurp(file(name)); }

bool GameFolder::exists(const std::string& name) const {
  struct stat st{};
  return stat(file(name).c_str(), &st) == 0;
}

RunResult GameFolder::pcrun(const std::vector<std::string>& args) const {
  const std::string out_path = path_ + "/.pcrun.out", err_path = path_ + "/.pcrun.err";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addchdir_np(&fa, path_.c_str());
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string exe = std::string(VORLASK_GAME_DIR) + "/pcrun";
  std::vector<std::string> words{exe};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // A machine of the test process itself must not leak into the run.
  std::vector<std::string> env_words;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("VORLASK_MACHINE_FD=", 0) != 0) env_words.emplace_back(*e);
  std::vector<char*> env;
  for (auto& w : env_words) env.push_back(w.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  RunResult r;
  if (posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), env.data()) != 0) {
    posix_spawn_file_actions_destroy(&fa);
    r.err = "cannot start pcrun";
    return r;
  }
  posix_spawn_file_actions_destroy(&fa);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = slurp(out_path);
  r.err = slurp(err_path);
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  return r;
}

}  // namespace test
