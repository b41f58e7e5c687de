// Stage 6 played to its end: the clear run of the tests' build with the test
// keys (F7, fire held while the ship sweeps up and down) as a whole process.
#include "clear_run.h"

int main() {
  bench::ClearRun(bench::SweepingClearRunKeys(), "stage6-keys.ovp", {"STAGE6", "NONE", "NONE", "NOTCONT"});
  return 0;
}
