// start1: the first animation in the mode the program before left set; played
// to its end, it starts the second animation and then the briefing.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kBlack, [] {
    if (opening::PlayStart1() == 0) {
      opening::Start("start2.ovp");
      opening::Start("parley.ovp");
    }
    return 0;
  });
}
