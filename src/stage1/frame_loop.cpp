// Stage 1's frame loop: no retrace wait and no colour cycle; the demo step
// around the player step and the replay banner over the play area.
#include "engine/frame_loop.h"

#include "engine/audio.h"
#include "engine/cockpit.h"
#include "engine/key_readers.h"
#include "engine/object_pass.h"
#include "engine/player.h"
#include "engine/world.h"
#include "stage1/demo.h"
#include "stage1/files.h"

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
  if (demomode == 2) PutDemoBanner();
  FrameEnd(start, flags, kTestKeys);
}

PassEnd stage_pass(int16_t music) {
  SelectStage(stagenumber);
  OpenVoice();
  StartStageSongs(music);
  // The second build finds its disc only now; without a drive it quits.
  if (kSecondBuild && musicon == 6 && !StartCd()) {
    musicon = 0;  // no drive answered: there is no track to stop at the end
    return PassEnd::kQuit;
  }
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
