// start5: the slide show on its table of times.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kMode13h, [] {
    opening::PlaySlides();
    return 0;
  });
}
