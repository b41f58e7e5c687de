// start4: the captioned animation.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kMode13h, [] {
    opening::LoadCaptions();
    opening::PlayStart4();
    return 0;
  });
}
