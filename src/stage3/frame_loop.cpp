// Stage 3's frame loop: the demo step around the player step, one retrace
// wait and no colour cycle, and the replay banner over the play area.
#include "engine/frame_loop.h"

#include "engine/audio.h"
#include "engine/cockpit.h"
#include "engine/key_readers.h"
#include "engine/object_pass.h"
#include "engine/player.h"
#include "engine/world.h"
#include "pc/context.h"
#include "pc/ports.h"
#include "stage1/demo.h"

namespace {

#ifdef VORLASK_TEST_KEYS
constexpr bool kTestKeys = true;
#else
constexpr bool kTestKeys = false;
#endif

void frame(int16_t (&flags)[3]) {
  const int32_t start = FrameStart();
  // A replay reads each frame before the player step, so that the keys act in
  // the frame they were recorded in.
  if (demomode == 2) ReadDemo();
  PlayerMove();
  if (demomode == 1) WriteDemo();
  SpriteETC();
  while (!VerticalRetrace()) pc::ctx().timebase.idle();
  if (demomode == 2) PutDemoBanner();
  FrameEnd(start, flags, kTestKeys);
}

PassEnd stage_pass(int16_t music) {
  SelectStage(stagenumber);
  OpenVoice();
  StartStageSongs(music);
  int16_t flags[3] = {0, 0, 0};
  for (;;) {
    if (const PassEnd end = EndOfFrames(); end != PassEnd::kNone) return end;
    frame(flags);
  }
}

}  // namespace

int16_t PeluMain(int16_t music) {
  InitPeluMain();
  PutEnergyBar();
  PutPsychoEnergyBar();
  LoadDemoBanner();
  return RunStagePasses(stage_pass, music);
}

int16_t VerticalRetrace() { return (pc::inportb(0x3DA) & 0x08) == 0; }
