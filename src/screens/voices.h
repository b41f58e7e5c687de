// The full-screen programs' effects on the Sound Blaster: a voice file made
// playable, and a bounded wait for the effect that is playing.
#pragma once
#include <cstdint>

namespace screens {

// The voice file converted for playZUB; a missing or unreadable file ends the
// program with a report naming it.
uint8_t* LoadVoice(const char* name);
// Clock ticks the voice lasts: its samples at 1000000 / (256 - time constant)
// a second.
uint32_t VoiceTicks(const uint8_t* voice);
// Until no effect plays. A card that never interrupts (one set up at another
// IRQ than it uses) is waited for no longer than the last effect started
// lasts and 100 ticks more; no wait when last is null. The timer is hooked.
void WaitVoiceEnd(const uint8_t* last);

}  // namespace screens
