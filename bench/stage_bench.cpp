// Stages played to their end as whole processes: stage 5's clear run (F7, the
// ship at the boss's height with fire held) and stage 1's (F7, fire held).
// Prints how much faster than real time the game ran and the peak memory of
// the largest process; asserts nothing.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

struct ClearRun {
  const char* name;
  const char* keys;
  Words program;  // the program and its words
};

const ClearRun kRuns[] = {
    {"stage 5", "100 tap F7\n200 down Down\n350 up Down\n400 down Alt\n",
     {"stage5b.ovp", "STAGE5", "NONE", "NONE", "NOTCONT"}},
    {"stage 1", "100 tap F7\n200 down Alt\n", {"stage1-keys.ovp", "0", "NONE", "NONE", "NOTCONT"}},
};
constexpr int kLimitMs = 900000;

double now_s() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

int play(const test::GameFolder& f, const ClearRun& run, int limit_ms) {
  Words args = {"--virtual", "--headless", "--limit-ms", std::to_string(limit_ms), "--keys", f.file("keys.txt")};
  args.insert(args.end(), run.program.begin(), run.program.end());
  return f.pcrun(args).exit_code;
}

void bench(const ClearRun& run) {
  test::GameFolder f;
  f.write("keys.txt", run.keys);
  // The best of five whole runs, against other work on the machine.
  double wall = 0;
  for (int i = 0; i < 5; ++i) {
    const double t0 = now_s();
    const int code = play(f, run, kLimitMs);
    const double t = now_s() - t0;
    if (code != 1) {
      printf("%s: the clear run did not clear the stage (exit %d)\n", run.name, code);
      return;
    }
    if (i == 0 || t < wall) wall = t;
  }
  // The run's game time: the shortest limit it still ends within, to 100 ms.
  int lo = 0, hi = kLimitMs;
  while (hi - lo > 100) {
    const int mid = lo + (hi - lo) / 2;
    (play(f, run, mid) == 1 ? hi : lo) = mid;
  }
  printf("%s clear run: %.1f s of game time in %.3f s: %.0fx real time\n", run.name, hi / 1000.0, wall,
         hi / 1000.0 / wall);
}

}  // namespace

int main() {
  for (const ClearRun& run : kRuns) bench(run);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  printf("peak memory of the largest process: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
