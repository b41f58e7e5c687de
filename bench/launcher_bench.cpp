// The idle chain: the launcher left alone for 10 minutes of virtual time, the
// title's demos of stages 1 and 3 and the high-score table by turns. Prints the
// game time over the wall time and the programs started per wall second;
// asserts nothing. A child not built yet is the tests' fake child (a title that
// answers idle, the others 0 after 50 ms), and the benchmark names them.
#include <time.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "fakes.h"
#include "support/run.h"

namespace {

constexpr int kLimitMs = 600000;

double now_s() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

int main() {
  test::GameFolder f;
  std::string fakes;
  for (const auto& name : test::kChildren) {
    if (f.exists(name)) continue;
    test::lay_fake(f, name);
    fakes += " " + name;
  }
  f.write("fake.txt", "title.ovp 2\n");
  const double t0 = now_s();
  const test::RunResult r =
      f.pcrun({"--virtual", "--headless", "--limit-ms", std::to_string(kLimitMs), "--capture", "cap", "vorlask"});
  const double wall = now_s() - t0;
  if (r.exit_code != 124) {
    printf("the idle chain ended before its time (exit %d): %s\n", r.exit_code, r.err.c_str());
    return 0;
  }
  std::istringstream log(f.read("cap/exec.log"));
  std::string line;
  long starts = 0;
  while (std::getline(log, line)) starts += line.find(" start ") != std::string::npos;
  printf("stand-ins:%s\n", fakes.empty() ? " none" : fakes.c_str());
  printf("idle chain: %.0f s of game time in %.2f s: %.0fx real time\n", kLimitMs / 1000.0, wall,
         kLimitMs / 1000.0 / wall);
  printf("programs started: %ld, %.1f per wall second\n", starts, static_cast<double>(starts) / wall);
  return 0;
}
