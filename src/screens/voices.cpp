/*
 * Turns voice files into playable effects and works out how long to wait for one to end. The
 * length is read from the converted voice's first three bytes, so the wait takes what LoadVoice
 * returned.
 */
#include "screens/voices.h"

#include <cerrno>

#include "pc/clock.h"
#include "pc/context.h"
#include "pc/farheap.h"
#include "qvaclass/fatal.h"
#include "sound/timer.h"
#include "sound/voice.h"

namespace screens {

uint8_t* LoadVoice(const char* name) {
  sound::FileImage* file = nullptr;
  errno = 0;
  if (sound::loadVOC(name, &file) != 0) {
    // A failure that left errno at 0 is reported as lack of memory.
    if (errno == 0) errno = ENOMEM;
    qva::fatal(name);
  }
  uint8_t* voice = nullptr;
  const bool ok = sound::VOC2ZUB(file, &voice) == 0;
  pc::farfree(file);
  if (!ok) {
    errno = ENODATA;
    qva::fatal(name);
  }
  return voice;
}

uint32_t VoiceTicks(const uint8_t* voice) {
  constexpr uint64_t kClocksPerTick = 8192;
  const uint64_t samples = voice[0] | voice[1] << 8;
  const uint64_t us_per_sample = 256 - voice[2];
  // 10000 samples at time constant 156 last 100 us each, one second or 146 ticks; the 1 added
  // rounds up.
  return static_cast<uint32_t>(samples * us_per_sample * pc::kPitHz / (1000000 * kClocksPerTick) + 1);
}

void WaitVoiceEnd(const uint8_t* last) {
  if (!last) return;
  const uint32_t from = sound::getclock(), bound = VoiceTicks(last) + 100;
  while (sound::ifvoice() && sound::getclock() - from < bound) pc::ctx().timebase.idle();
}

}  // namespace screens
