// The title's two effects on the Sound Blaster.
#include <cerrno>
#include <cstdint>

#include "pc/context.h"
#include "pc/farheap.h"
#include "pc/clock.h"
#include "qvaclass/fatal.h"
#include "screens/title.h"
#include "sound/sound.h"

namespace title {

namespace {

uint8_t* normal = nullptr;
uint8_t* start = nullptr;
sound::FileImage* temp = nullptr;
const uint8_t* last = nullptr;  // the effect started last

// A missing or unreadable effect ends the title: the menu would run silent.
uint8_t* load(const char* name) {
  errno = 0;
  if (sound::loadVOC(name, &temp) != 0) {
    if (errno == 0) errno = ENOMEM;
    qva::fatal(name);
  }
  uint8_t* voice = nullptr;
  const bool ok = sound::VOC2ZUB(temp, &voice) == 0;
  pc::farfree(temp);
  temp = nullptr;
  if (!ok) {
    errno = ENODATA;
    qva::fatal(name);
  }
  return voice;
}

void play(uint8_t* voice) {
  if (voiceon != 1) return;
  sound::playZUB(voice);
  last = voice;
}

// Clock ticks the voice lasts: its samples at 1000000 / (256 - time constant)
// a second.
uint32_t length_in_ticks(const uint8_t* voice) {
  constexpr uint64_t kClocksPerTick = 8192;
  const uint64_t samples = voice[0] | voice[1] << 8;
  const uint64_t us_per_sample = 256 - voice[2];
  return static_cast<uint32_t>(samples * us_per_sample * pc::kPitHz / (1000000 * kClocksPerTick) + 1);
}

}  // namespace

void OpenVoice() {
  int16_t irq = 0, port = 0;
  sound::GetFXSetting(&irq, &port);
  if (voiceon != 1) return;
  sound::initSB(irq, port);
  sound::StartControl();
  normal = load("normal.wvz");
  start = load("start.wvz");
}

void PlayNormal() { play(normal); }
void PlayStart() { play(start); }

// The card's interrupt ends the effect; a card that never interrupts (one
// set up at another IRQ than it uses) is waited for no longer than the effect
// lasts and 100 ticks more.
void CloseVoice() {
  if (voiceon != 1) return;
  if (last) {
    const uint32_t from = sound::getclock(), bound = length_in_ticks(last) + 100;
    while (sound::ifvoice() && sound::getclock() - from < bound) pc::ctx().timebase.idle();
  }
  sound::stopvoice();
  sound::EndControl();
  sound::closeSB();
  pc::farfree(normal);
  pc::farfree(start);
  normal = start = nullptr;
}

}  // namespace title
