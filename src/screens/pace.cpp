/*
 * Idles until the unsigned tick difference is reached; zero ticks return at once.
 */
#include "screens/pace.h"

#include "pc/context.h"
#include "sound/timer.h"

namespace screens {

void WaitFrom(uint32_t start, uint32_t ticks) {
  while (sound::getclock() - start < ticks) pc::ctx().timebase.idle();
}

void WaitTick() { WaitFrom(sound::getclock(), 1); }

}  // namespace screens
