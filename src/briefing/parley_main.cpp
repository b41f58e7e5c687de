// parley.ovp: the briefing; no words, no files written.
#include <cerrno>
#include <cstring>

#include "briefing/parley.h"
#include "qvaclass/fatal.h"
#include "qvaclass/keyboard.h"
#include "sound/timer.h"

int main() {
  using namespace parley;
  GR.InitGraphic();
  sound::initint8();
  setNewKBDInt();
  if (!picture || !saved) {
    errno = ENOMEM;
    qva::fatal("Out of Memory!!!");
  }
  std::memset(picture, 0, screens::kPictureBytes);
  LoadBriefSprites();
  PlayBriefing();
  setOldKBDInt();
  sound::closeint8();
  return 0;
}
