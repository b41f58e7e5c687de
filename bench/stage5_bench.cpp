// Stage 5 played to its end: the clear run (F7, the ship at the boss's height
// with fire held) as a whole process.
#include "clear_run.h"

int main() {
  bench::ClearRun("100 tap F7\n200 down Down\n350 up Down\n400 down Alt\n", "stage5b.ovp",
                  {"STAGE5", "NONE", "NONE", "NOTCONT"});
  return 0;
}
