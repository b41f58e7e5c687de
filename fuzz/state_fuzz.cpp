// The state file: read beside the generated map layers (VORLASK_FUZZ_GAME) for a
// new start and for a continued one, each followed by frames of the stage routine.
#include <cstdio>
#include <cstdlib>

#include "engine/stage_files.h"
#include "engine/state_file.h"
#include "stage_world.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::link_game_files()) {
    std::fprintf(stderr, "state_fuzz: VORLASK_FUZZ_GAME names no game folder\n");
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write(kStateFile, data, size);
  for (const int16_t continued : {0, 1}) {
    fuzz::Run run;
    fuzz::until_end([&] {
      fuzz::fresh_stage();
      fuzz::load_layers(kStageFiles.starmap, kStageFiles.backmap, nullptr);
      LoadSavedData(continued);
      fuzz::run_stage(150);
    });
  }
  return 0;
}
