// start3: the animation that ends the opening.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kMode13h, [] {
    opening::PlayStart3();
    return 0;
  });
}
