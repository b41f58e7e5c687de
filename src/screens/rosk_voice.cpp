// The intro's effects: loaded and freed clip by clip, played on their frames.
#include "pc/farheap.h"
#include "screens/rosk.h"
#include "screens/voices.h"
#include "sound/sound.h"

namespace rosk {

namespace {

enum Effect { kFlight1, kFlight2, kFlight3, kLaser1, kLaser2, kLaser3, kExp1, kExp2, kExp3, kMissile, kEffects };

constexpr const char* kFiles[kEffects] = {"flight1.wvz", "flight2.wvz", "flight3.wvz", "laser1.wvz", "laser2.wvz",
                                          "laser3.wvz",  "exp1.wvz",    "exp2.wvz",    "exp3.wvz",   "missile.wvz"};

// Null while an effect is not loaded. Slots outlive the clip that filled them: clip 4 loads
// nothing and plays the kLaser2 that clip 2 loaded.
uint8_t* voices[kEffects] = {};
const uint8_t* last = nullptr;  // the effect started last

void free_voice(Effect e) {
  pc::farfree(voices[e]);
  // Cleared so that a later load or CloseVoice does not free the same memory twice.
  voices[e] = nullptr;
}

// A second load of the same effect replaces the first.
void load(Effect e) {
  free_voice(e);
  voices[e] = screens::LoadVoice(kFiles[e]);
}

void play(Effect e) {
  sound::playZUB(voices[e]);
  last = voices[e];
}

struct Cue {
  int16_t clip;
  uint16_t frame;
  Effect effect;
};

// The order is free, because PlayVoice scans the whole table: clip 3 lists frame 14 before frame
// 11.
constexpr Cue kCues[] = {
    {0, 59, kFlight1}, {0, 84, kFlight2}, {0, 88, kFlight2}, {0, 94, kFlight2},  {1, 0, kFlight3},
    {1, 6, kLaser3},   {1, 21, kLaser3},  {1, 25, kLaser3},  {2, 0, kFlight3},   {3, 7, kLaser1},
    {3, 10, kLaser1},  {3, 14, kLaser1},  {3, 11, kExp3},    {3, 13, kExp3},     {3, 16, kFlight2},
    {4, 9, kLaser2},   {4, 24, kLaser2},  {4, 32, kLaser2},  {5, 0, kFlight3},   {5, 12, kFlight3},
    {5, 5, kLaser2},   {5, 28, kLaser2},  {5, 37, kLaser2},  {6, 0, kFlight1},   {7, 0, kFlight1},
    {7, 3, kLaser2},   {7, 9, kLaser2},   {7, 22, kMissile}, {8, 0, kFlight3},   {8, 21, kExp1},
    {8, 30, kExp2},
};

}  // namespace

void OpenVoice(int16_t clip) {
  if (voiceon != 1) return;
  // A new cue needs its effect loaded here for its own clip or an earlier one, and not freed in
  // between. kExp1 and kExp2 are the exceptions: PlayVoice loads them on their cue frames.
  switch (clip) {
    case 0: load(kFlight1), load(kFlight2); break;
    case 1: load(kFlight3), load(kLaser3); break;
    case 2: load(kLaser2), load(kLaser1), free_voice(kLaser3); break;
    case 3: load(kExp3); break;
    case 5: load(kFlight2); break;
    case 7: load(kMissile); break;
    case 8: free_voice(kLaser2); break;
    default: break;
  }
}

void PlayVoice(int16_t clip, uint16_t index) {
  if (voiceon != 1) return;
  for (const Cue& c : kCues) {
    if (c.clip != clip || c.frame != index) continue;
    if (c.effect == kExp1) {
      sound::SetVolume(7, 7);
      load(kExp1);
    } else if (c.effect == kExp2) {
      load(kExp2);
      // Lets the effect started before finish, here kExp1 from frame 21, before kExp2 begins. The
      // wait needs last to point at a voice still in memory.
      screens::WaitVoiceEnd(last);
    }
    play(c.effect);
  }
}

void CloseVoice() {
  if (voiceon != 1) return;
  // Playback is stopped and the card closed before the voices are freed, so nothing plays from
  // released memory.
  sound::stopvoice();
  sound::EndControl();
  sound::closeSB();
  for (int e = 0; e < kEffects; ++e) free_voice(static_cast<Effect>(e));
  last = nullptr;
}

}  // namespace rosk
