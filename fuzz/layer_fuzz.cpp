// Map layers: the input read as each of the stage's three layers, then the
// stage routine run over them for 24 s of frames.
#include "engine/stage_files.h"
#include "stage_world.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write(kStageFiles.starmap, data, size);
  fuzz::write(kStageFiles.backmap, data, size);
  fuzz::write(kStageFiles.enemymap, data, size);
  fuzz::Run run;
  fuzz::until_end([] {
    fuzz::fresh_stage();
    fuzz::load_layers(kStageFiles.starmap, kStageFiles.backmap, kStageFiles.enemymap);
    fuzz::run_stage(500);
  });
  return 0;
}
