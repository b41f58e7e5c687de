// The intro and both logos run whole through pcrun in virtual time, without
// keys: game time over the wall time of the best of three runs, and the peak
// memory of the largest process. Prints figures; asserts nothing.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

double now_s() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct Program {
  const char* name;
  std::vector<std::string> words;
  double game_s;  // how long it runs without keys
};

}  // namespace

int main() {
  test::GameFolder f;
  const Program programs[] = {
      {"rosk.ovp", {"rosk.ovp", "ADLIB", "SOUNDBLASTER"}, 8973 * 8192.0 / 1193182},
      {"jov.ovp", {"jov.ovp"}, 48 * 4 / 70.0 + 430 * 8192.0 / 1193182},
      {"logo.ovp", {"logo.ovp"}, 735 * 8192.0 / 1193182},
  };
  for (const Program& p : programs) {
    double wall = 0;
    for (int i = 0; i < 3; ++i) {
      std::vector<std::string> args = {"--virtual", "--headless"};
      args.insert(args.end(), p.words.begin(), p.words.end());
      const double t0 = now_s();
      const int code = f.pcrun(args).exit_code;
      const double t = now_s() - t0;
      if (code != 0) printf("%s ended with %d\n", p.name, code);
      if (i == 0 || t < wall) wall = t;
    }
    printf("%s: %.1f s of game time in %.3f s: %.0fx real time\n", p.name, p.game_s, wall, p.game_s / wall);
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  printf("peak memory of the largest process: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
