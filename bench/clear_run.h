// A stage played to its end by its clear run as a whole process: how much
// faster than real time the game ran and the peak memory of the largest
// process; asserts nothing.
#pragma once
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/run.h"
#include "support/stage_runs.h"

namespace bench {

inline double now_s() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

using test::SweepingClearRunKeys;

// Prints the figures of the clear run of the program with these words.
inline void ClearRun(const std::string& keys, const std::string& program, const std::vector<std::string>& words) {
  constexpr int kLimitMs = 900000;
  test::GameFolder f;
  f.write("keys.txt", keys);
  const auto play = [&](int limit_ms) {
    std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", std::to_string(limit_ms), "--keys",
                                     f.file("keys.txt"), program};
    args.insert(args.end(), words.begin(), words.end());
    return f.pcrun(args).exit_code;
  };
  // The best of five whole runs, against other work on the machine.
  double wall = 0;
  for (int i = 0; i < 5; ++i) {
    const double t0 = now_s();
    const int code = play(kLimitMs);
    const double t = now_s() - t0;
    if (code != 1) {
      printf("the clear run did not clear the stage (exit %d)\n", code);
      return;
    }
    if (i == 0 || t < wall) wall = t;
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  // The run's game time: the shortest limit it still ends within, to 100 ms.
  int lo = 0, hi = kLimitMs;
  while (hi - lo > 100) {
    const int mid = lo + (hi - lo) / 2;
    (play(mid) == 1 ? hi : lo) = mid;
  }
  printf("clear run: %.1f s of game time in %.3f s: %.0fx real time\n", hi / 1000.0, wall, hi / 1000.0 / wall);
  printf("peak memory of the largest process: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

}  // namespace bench
