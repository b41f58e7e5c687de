// Stage 4 played to its end: the clear run (F7, fire held while the ship
// sweeps up and down) as a whole process.
#include "clear_run.h"

int main() {
  bench::ClearRun(bench::SweepingClearRunKeys(), "stage4b.ovp", {"STAGE4", "NONE", "NONE", "NOTCONT"});
  return 0;
}
