// start: the whole opening, in mode 13h.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kMode13h | opening::kBlack, [] {
    opening::PlayOpening();
    return 0;
  });
}
