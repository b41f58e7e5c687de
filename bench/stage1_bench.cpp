// Stage 1 played to its end: the clear run (F7, fire held) of the tests' build
// with the frame loop's test keys, as a whole process.
#include "clear_run.h"

int main() {
  bench::ClearRun("100 tap F7\n200 down Alt\n", "stage1-keys.ovp", {"0", "NONE", "NONE", "NOTCONT"});
  return 0;
}
