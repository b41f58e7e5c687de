// The title's two effects on the Sound Blaster. A missing or unreadable one
// ends the title: the menu would run silent.
#include <cstdint>

#include "pc/farheap.h"
#include "screens/title.h"
#include "screens/voices.h"
#include "sound/sound.h"

namespace title {

namespace {

uint8_t* normal = nullptr;
uint8_t* start = nullptr;
const uint8_t* last = nullptr;  // the effect started last

void play(uint8_t* voice) {
  if (voiceon != 1) return;
  sound::playZUB(voice);
  last = voice;
}

}  // namespace

void OpenVoice() {
  int16_t irq = 0, port = 0;
  sound::GetFXSetting(&irq, &port);
  if (voiceon != 1) return;
  sound::initSB(irq, port);
  sound::StartControl();
  normal = screens::LoadVoice("normal.wvz");
  start = screens::LoadVoice("start.wvz");
}

void PlayNormal() { play(normal); }
void PlayStart() { play(start); }

// The card's interrupt ends the effect, waited for within a bound.
void CloseVoice() {
  if (voiceon != 1) return;
  screens::WaitVoiceEnd(last);
  sound::stopvoice();
  sound::EndControl();
  sound::closeSB();
  pc::farfree(normal);
  pc::farfree(start);
  normal = start = nullptr;
}

}  // namespace title
