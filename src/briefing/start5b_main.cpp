// start5b: the slide show on its computed times.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kMode13h, [] {
    opening::PlaySlides2();
    return 0;
  });
}
