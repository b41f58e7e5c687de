// MIDI songs: loaded and started as a stage starts its song, with itself as the
// follow-up, and played for 2000 steps of the game clock.
#include "pc/farheap.h"
#include "sound/midi.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("fuzz.mdz", data, size);
  fuzz::Run run;
  sound::FileImage* song = nullptr;
  if (sound::loadMID("fuzz.mdz", &song) == 0) {
    sound::initmidi();
    if (sound::startMID(song, song) == 0) {
      for (int i = 0; i < 2000 && sound::ifMID(); ++i) sound::playMID();
      sound::stopMID();
    }
  }
  pc::farfree(song);
  return 0;
}
