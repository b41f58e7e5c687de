// start2: the second animation; played to its end, it starts the captioned one.
#include "briefing/opening.h"

int main() {
  return opening::Run(opening::kMode13h, [] {
    if (opening::PlayStart2() == 0) opening::Start("start4.ovp");
    return 0;
  });
}
