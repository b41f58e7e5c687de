// Stage 2's frame loop: no retrace wait and no colour cycle, one small
// explosion sound a frame, and the scroll speed forced every frame (the test
// build's H switches it between 2 and 4).
#include "engine/frame_loop.h"

#include "engine/audio.h"
#include "engine/cockpit.h"
#include "engine/object_pass.h"
#include "engine/player.h"
#include "engine/world.h"
#include "qvaclass/keyboard.h"
#include "stage2/enemies.h"

namespace {

#ifdef VORLASK_TEST_KEYS
constexpr bool kTestKeys = true;
#else
constexpr bool kTestKeys = false;
#endif

constexpr uint8_t kH = 35;

// Nothing between the test keys and here reads the speed.
void force_speed(bool& fast) {
  if (kTestKeys && _KE[kH]) {
    _KE[kH] = 0;
    fast = !fast;
  }
  if (ScrollSpeed != 0) ScrollSpeed = fast ? 4 : 2;
}

void frame(int16_t (&flags)[3], bool& fast) {
  exploseflag = 0;
  const int32_t start = FrameStart();
  PlayerMove();
  SpriteETC();
  FrameEnd(start, flags, kTestKeys);
  force_speed(fast);
}

PassEnd stage_pass(int16_t music) {
  SelectStage(stagenumber);
  OpenVoice();
  StartStageSongs(music);
  int16_t flags[3] = {0, 0, 0};
  bool fast = false;
  for (;;) {
    if (const PassEnd end = EndOfFrames(); end != PassEnd::kNone) return end;
    frame(flags, fast);
  }
}

}  // namespace

int16_t PeluMain(int16_t music) {
  InitPeluMain();
  PutEnergyBar();
  PutPsychoEnergyBar();
  return RunStagePasses(stage_pass, music);
}
