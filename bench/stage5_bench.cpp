// Stage 5 played to its end: the clear run (F7, the ship at the boss's height
// with fire held) as a whole process. Prints how much faster than real time
// the game ran and the peak memory of the largest process; asserts nothing.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

constexpr const char* kClearRun = "100 tap F7\n200 down Down\n350 up Down\n400 down Alt\n";
constexpr int kLimitMs = 900000;

double now_s() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

int play(const test::GameFolder& f, int limit_ms) {
  return f.pcrun({"--virtual", "--headless", "--limit-ms", std::to_string(limit_ms), "--keys", f.file("keys.txt"),
                  "stage5b.ovp", "STAGE5", "NONE", "NONE", "NOTCONT"})
      .exit_code;
}

}  // namespace

int main() {
  test::GameFolder f;
  f.write("keys.txt", kClearRun);
  // The best of five whole runs, against other work on the machine.
  double wall = 0;
  for (int i = 0; i < 5; ++i) {
    const double t0 = now_s();
    const int code = play(f, kLimitMs);
    const double t = now_s() - t0;
    if (code != 1) {
      printf("the clear run did not clear the stage (exit %d)\n", code);
      return 0;
    }
    if (i == 0 || t < wall) wall = t;
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  // The run's game time: the shortest limit it still ends within, to 100 ms.
  int lo = 0, hi = kLimitMs;
  while (hi - lo > 100) {
    const int mid = lo + (hi - lo) / 2;
    (play(f, mid) == 1 ? hi : lo) = mid;
  }
  printf("clear run: %.1f s of game time in %.3f s: %.0fx real time\n", hi / 1000.0, wall, hi / 1000.0 / wall);
  printf("peak memory of the largest process: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
