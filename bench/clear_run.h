// A stage played to its end by its clear run as a whole process: how much
// faster than real time the game ran and the peak memory of the largest
// process; asserts nothing.
#pragma once
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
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

// The sweeping clear run's keys, which the stages' tests play too.
using test::SweepingClearRunKeys;

// Prints the figures of the clear run of the program with these words: game
// time over wall time (median and best of seven runs), the wall time of a game
// frame, and the peak memory of the largest process. Every run plays in a fresh
// copy of the game folder, since the state file one run leaves changes the next.
inline void ClearRun(const std::string& keys, const std::string& program, const std::vector<std::string>& words) {
  constexpr int kLimitMs = 900000;
  constexpr int kRuns = 7;
  constexpr double kFrameMs = 7 * 1000.0 / 145.65;  // seven ticks of the game clock
  const auto play = [&](int limit_ms, double* wall) {
    test::GameFolder f;
    f.write("keys.txt", keys);
    std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", std::to_string(limit_ms), "--keys",
                                     f.file("keys.txt"), program};
    args.insert(args.end(), words.begin(), words.end());
    const double t0 = now_s();
    const int code = f.pcrun(args).exit_code;
    if (wall) *wall = now_s() - t0;
    return code;
  };
  std::vector<double> walls;
  for (int i = 0; i < kRuns; ++i) {
    double t = 0;
    const int code = play(kLimitMs, &t);
    if (code != 1) {
      printf("the clear run did not clear the stage (exit %d)\n", code);
      return;
    }
    walls.push_back(t);
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  // The run's game time: the shortest limit it still ends within, to 100 ms.
  int lo = 0, hi = kLimitMs;
  while (hi - lo > 100) {
    const int mid = lo + (hi - lo) / 2;
    (play(mid, nullptr) == 1 ? hi : lo) = mid;
  }
  std::sort(walls.begin(), walls.end());
  const double game = hi / 1000.0, median = walls[walls.size() / 2], best = walls.front();
  const double frames = hi / kFrameMs;
  printf("clear run: %.1f s of game time (%.0f frames), %d runs\n", game, frames, kRuns);
  printf("  median %.3f s: %.0fx real time, %.1f us a frame\n", median, game / median, median / frames * 1e6);
  printf("  best   %.3f s: %.0fx real time, %.1f us a frame\n", best, game / best, best / frames * 1e6);
  printf("peak memory of the largest process: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

}  // namespace bench
