#include "support/run.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
  return finish(start_pcrun(args));
}

pid_t GameFolder::start_pcrun(const std::vector<std::string>& args) const {
  return start(std::string(VORLASK_GAME_DIR) + "/pcrun", args);
}

pid_t GameFolder::start_program(const std::string& name,
                                const std::vector<std::string>& words) const {
  return start(file(name), words);
}

pid_t GameFolder::start(const std::string& exe, const std::vector<std::string>& args) const {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addchdir_np(&fa, path_.c_str());
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out_path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err_path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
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
  if (posix_spawn(&pid, exe.c_str(), &fa, &attr, argv.data(), env.data()) != 0) pid = -1;
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

RunResult GameFolder::finish(pid_t pid, int seconds) const {
  RunResult r;
  if (pid < 0) {
    r.err = "cannot start the run";
    return r;
  }
  bool timed_out = false;
  if (seconds > 0) {
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    pollfd p{pidfd, POLLIN, 0};
    timed_out = pidfd >= 0 && poll(&p, 1, seconds * 1000) == 0;
    if (pidfd >= 0) close(pidfd);
    if (timed_out) kill(-pid, SIGKILL);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = slurp(out_path());
  r.err = slurp(err_path());
  if (timed_out) r.err += "\n(killed after " + std::to_string(seconds) + " s)";
  unlink(out_path().c_str());
  unlink(err_path().c_str());
  return r;
}

}  // namespace test
