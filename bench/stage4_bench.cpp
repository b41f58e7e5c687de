// Stage 4 played to its end: the clear run (F7, fire held while the ship
// sweeps up and down) as a whole process.
#include "clear_run.h"

int main() {
  std::string keys = "300 tap F7\n400 down Alt\n";
  for (int t = 1000; t < 900000; t += 2400) {
    keys += std::to_string(t) + " down Up\n" + std::to_string(t + 1200) + " up Up\n";
    keys += std::to_string(t + 1200) + " down Down\n" + std::to_string(t + 2400) + " up Down\n";
  }
  bench::ClearRun(keys, "stage4b.ovp", {"STAGE4", "NONE", "NONE", "NOTCONT"});
  return 0;
}
