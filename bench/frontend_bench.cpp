// CPU use of the front end, and of the program beside it, over 10 s while the
// program shows a static picture, and while it plays FM and MIDI notes by turns
// (on an X server of the benchmark's own, with SDL's dummy audio device, in
// real time).
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/run.h"
#include "support/x_server.h"

namespace {

constexpr int kSeconds = 10;

struct Usage {
  double cpu_s = 0;         // user and system time
  long long switches = 0;  // times it slept and woke again
};

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The child of parent whose command name is name; -1 if none.
pid_t child_named(pid_t parent, const std::string& name) {
  std::istringstream children(slurp("/proc/" + std::to_string(parent) + "/task/" +
                                    std::to_string(parent) + "/children"));
  pid_t pid;
  while (children >> pid)
    if (slurp("/proc/" + std::to_string(pid) + "/comm") == name + "\n") return pid;
  return -1;
}

Usage usage(pid_t pid) {
  Usage u;
  const std::string stat = slurp("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
  long long utime = 0, stime = 0;
  fields >> utime >> stime;
  u.cpu_s = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::istringstream status(slurp("/proc/" + std::to_string(pid) + "/status"));
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) u.switches = std::stoll(line.substr(24));
  return u;
}

void report(const char* what, const Usage& a, const Usage& b, double seconds) {
  const double cpu = b.cpu_s - a.cpu_s;
  printf("%-9s %5.2f%% of one core (%.0f ms of CPU in %.1f s), %.0f wake-ups a second\n", what,
         100.0 * cpu / seconds, cpu * 1000.0, seconds,
         static_cast<double>(b.switches - a.switches) / seconds);
}

// Runs pcrun with args and reports the use of the front end and of program.
bool measure(test::XServer& x, const char* title, const std::string& program,
             const std::vector<std::string>& args) {
  test::GameFolder folder;
  const pid_t run = folder.start_pcrun(args);
  const Window w = x.wait_for_window("vorlask", 60);
  const pid_t frontend = child_named(run, "frontend");
  const pid_t child = child_named(run, program);
  if (!w || frontend < 0 || child < 0) {
    fprintf(stderr, "bench: the window did not open\n");
    folder.finish(run, 1);
    return false;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // past the start
  const Usage f0 = usage(frontend), p0 = usage(child);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
  const Usage f1 = usage(frontend), p1 = usage(child);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("%s, %d s:\n", title, kSeconds);
  report("frontend", f0, f1, seconds);
  report("program", p0, p1, seconds);
  x.close(w);
  const test::RunResult r = folder.finish(run, 60);
  if (r.exit_code != 0) fprintf(stderr, "bench: the run ended with %d: %s\n", r.exit_code, r.err.c_str());
  return r.exit_code == 0;
}

}  // namespace

int main() {
  test::XServer x;
  if (!x.error().empty()) {
    fprintf(stderr, "bench: %s\n", x.error().c_str());
    return 1;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool ok =
      measure(x, "A static picture in mode 13h", "frontend_probe", {"frontend_probe", "graphics"}) &&
      measure(x, "FM and MIDI notes by turns", "sound_probe", {"sound_probe", "songs"});
  return ok ? 0 : 1;
}
