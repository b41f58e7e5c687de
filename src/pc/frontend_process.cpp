#include "pc/frontend_process.h"

#include <dirent.h>
#include <spawn.h>
#include <sys/auxv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pc/machine.h"

extern char** environ;

namespace pc {

namespace {

// The folder of the executable as it was started, so that a program started
// through a link finds the front end of the folder it was started from.
std::string own_folder() {
  const char* exe = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  const std::string path = exe ? exe : "";
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

bool display_available() {
  const char* x = getenv("DISPLAY");
  const char* wayland = getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

bool gpu_available() {
  DIR* dri = opendir("/dev/dri");
  if (!dri) return false;
  bool found = false;
  while (const dirent* e = readdir(dri)) {
    if (strncmp(e->d_name, "renderD", 7) == 0 || strncmp(e->d_name, "card", 4) == 0) found = true;
  }
  closedir(dri);
  return found;
}

bool start_frontend(Machine* m) {
  const std::string exe = own_folder() + "/frontend";
  char* argv[] = {const_cast<char*>("frontend"), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    fprintf(stderr, "vorlask: cannot start the front end %s: %s\n", exe.c_str(), strerror(rc));
    return false;
  }
  m->frontend_pid = pid;
  return true;
}

void stop_frontend(Machine* m) {
  if (m->frontend_pid <= 0 || m->root_pid != getpid()) return;
  request_quit(m);
  while (waitpid(m->frontend_pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  m->frontend_pid = 0;
}

bool chain_ended(const Machine& m) {
  return getppid() != m.root_pid || m.quit_requested.load() || m.limit_hit.load();
}

}  // namespace pc
