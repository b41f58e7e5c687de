// The frame loop's own keys: the pause, and the test builds' keys.
#include "engine/audio.h"
#include "engine/frame_loop.h"
#include "engine/key_readers.h"
#include "engine/keys.h"
#include "engine/world.h"
#include "pc/context.h"

void Pause() {
  if (!GetKE(kF1)) return;
  ClearKE(kF1);
  setOldKBDInt();
  setNewKBDInt();
  while (!GetKE(kF1)) {
    if (musicon == 6) KeepCdPlaying();
    pc::ctx().timebase.idle();
  }
  ClearKE(kF1);
}

void TestKeys() {
  if (_KE[kM]) {
    _KE[kM] = 0;
    Player.testflag = static_cast<int16_t>(Player.testflag == 0 ? 1 : 0);
  }
  if (_KE[kF7]) {
    Player.energy = 130;
    Player.part1 = Player.part2 = Player.part3 = 22;
  }
}
