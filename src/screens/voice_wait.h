// Waiting for the effect on the Sound Blaster to finish, bounded: a card that
// never interrupts (one set up at another IRQ than it uses) is waited for no
// longer than the effect lasts and 100 ticks more.
#pragma once
#include <cstdint>

namespace screens {

// Clock ticks the voice lasts: its samples at 1000000 / (256 - time constant)
// a second.
uint32_t VoiceTicks(const uint8_t* voice);
// Until no effect plays, or VoiceTicks(last) + 100 ticks (the timer hooked);
// no wait when last is null.
void WaitVoiceEnd(const uint8_t* last);

}  // namespace screens
