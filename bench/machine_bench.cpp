// Figures of the machine: how fast virtual time runs, and how little CPU a
// program pacing frames in real time uses. Prints them; asserts nothing.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double wall_s = 0, cpu_s = 0;
  int code = -1;
};

double now_s() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

Run run(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  rusage before{}, after{};
  getrusage(RUSAGE_CHILDREN, &before);
  const double t0 = now_s();
  pid_t pid = 0;
  Run r;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return r;
  int status = 0;
  waitpid(pid, &status, 0);
  r.wall_s = now_s() - t0;
  getrusage(RUSAGE_CHILDREN, &after);
  const auto secs = [](const timeval& tv) { return tv.tv_sec + tv.tv_usec / 1e6; };
  r.cpu_s = secs(after.ru_utime) - secs(before.ru_utime) + secs(after.ru_stime) - secs(before.ru_stime);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string game = argc > 1 ? argv[1] : VORLASK_GAME_DIR;
  const std::string program = argc > 2 ? argv[2] : VORLASK_BENCH_PROGRAMS "/pace_frames";
  const std::string pcrun = game + "/pcrun";

  const int virtual_seconds = 3600;
  Run v = run({pcrun, "--virtual", "--headless", program, std::to_string(virtual_seconds)});
  const double ticks = virtual_seconds * 1193182.0 / 8192.0;
  printf("virtual time: %d s of game time (%.0f timer ticks with their interrupts) in %.3f s: "
         "%.0f ticks/s, %.0fx real time (exit %d)\n",
         virtual_seconds, ticks, v.wall_s, ticks / v.wall_s, virtual_seconds / v.wall_s, v.code);

  Run real = run({pcrun, "--headless", program, "10"});
  printf("real time: 10 s of 7-tick frames used %.3f s of CPU in %.2f s: %.2f%% of a core (exit %d)\n",
         real.cpu_s, real.wall_s, 100.0 * real.cpu_s / real.wall_s, real.code);
  return 0;
}
