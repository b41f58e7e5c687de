// startb: the whole opening in the mode the program before left set; exit code
// 1 when a key cut a part short.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kBlack, [] { return static_cast<int>(opening::PlayOpening()); });
}
