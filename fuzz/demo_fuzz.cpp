// Demo files: the input replayed as stage 1 replays "mdemo2.dmo", beside the
// generated map layers (VORLASK_FUZZ_GAME): the stage routine, then each frame
// of the recording read before the ship's step it drives, until the
// recording's end holds Esc (or 2000 frames, longer than the generated one).
#include <cstdio>
#include <cstdlib>

#include "engine/frame_loop.h"
#include "engine/key_readers.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "stage1/demo.h"
#include "stage1/setup.h"
#include "stage_world.h"
#include "support.h"

const char* const kDemoFile = "mdemo2.dmo";
// The boss's sprites stay the world's small ones.
void LoadBossSprites() {}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::link_game_files()) {
    std::fprintf(stderr, "demo_fuzz: VORLASK_FUZZ_GAME names no game folder\n");
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write(kDemoFile, data, size);
  fuzz::Run run;
  fuzz::until_end([] {
    fuzz::fresh_stage();
    fuzz::load_layers(kStageFiles.starmap, kStageFiles.backmap, kStageFiles.enemymap);
    demomode = 2;
    SetDemoMode(2);
    for (int frame = 0; frame < 2000 && !Break(); ++frame) {
      RestoreBack();
      Stage2();
      ReadDemo();
      PlayerMove();
    }
  });
  CloseDemo(2);
  demomode = 0;
  SetDemoMode(0);
  return 0;
}
