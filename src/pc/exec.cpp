#include "pc/exec.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "pc/boot.h"
#include "pc/capture.h"
#include "pc/dosfile.h"

extern char** environ;

namespace pc {

namespace {

int fail(const char* what, const char* path, int err) {
  fprintf(stderr, "vorlask: %s %s: %s\n", what, path ? path : "(no name)", strerror(err));
  fflush(stderr);
  errno = err;
  return -1;
}

int last_signal = 0;

int run_child(int mode, const char* path, const char* const* argv) {
  if (mode != P_WAIT) return fail("cannot start", path, EINVAL);
  const std::optional<std::string> program = dos_path(path);
  if (!program) return fail("cannot start", path, errno);

  std::vector<char*> words;
  for (const char* const* a = argv; a && *a; ++a) words.push_back(const_cast<char*>(*a));
  words.push_back(nullptr);

  fflush(stdout);
  fflush(stderr);
  capture_flush();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program->c_str(), nullptr, nullptr, words.data(), environ);
  if (rc != 0) return fail("cannot start", path, rc);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return fail("lost", path, errno);
  }
  resume_after_child();
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  last_signal = WTERMSIG(status);
  fprintf(stderr, "vorlask: %s was ended by signal %d (%s)\n", path, last_signal, strsignal(last_signal));
  fflush(stderr);
  return 128 + last_signal;
}

}  // namespace

int exec_signal() { return last_signal; }

int spawnv(int mode, const char* path, const char* const* argv) {
  last_signal = 0;
  const char* name = path ? path : "";
  std::string words;
  if (argv && *argv)
    for (const char* const* a = argv + 1; *a; ++a) words += std::string(" [") + *a + "]";
  capture_line("exec.log", "%llu start %s%s\n", capture_ms(), name, words.c_str());
  const int code = run_child(mode, path, argv);
  const int err = errno;
  capture_line("exec.log", "%llu end %s %d\n", capture_ms(), name, code);
  errno = err;
  return code;
}

int spawnl(int mode, const char* path, const char* arg0, ...) {
  std::vector<const char*> words;
  va_list ap;
  va_start(ap, arg0);
  for (const char* w = arg0; w; w = va_arg(ap, const char*)) words.push_back(w);
  va_end(ap);
  words.push_back(nullptr);
  return spawnv(mode, path, words.data());
}

}  // namespace pc
