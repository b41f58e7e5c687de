#include "engine/state_file.h"

#include <cstdio>

#include "engine/stage_files.h"
#include "engine/state_record.h"
#include "engine/world.h"
#include "pc/dosfile.h"
#include "pc/runtime.h"
#include "stage5/layers.h"

namespace {

const char* state_name() { return musicon == 6 ? kCdStateFile : kStateFile; }

}  // namespace

void SaveData() {
  uint8_t bytes[kStateBytes];
  CollectSavedState(bytes);
  if (!pc::write_whole(state_name(), bytes, kStateBytes)) pc::perror(state_name());
}

void LoadSavedData(int16_t continued) {
  mapenemy = OpenMapStage1_3(musicon == 6 ? kStageFiles.cdenemymap : kStageFiles.enemymap, mapenemy);
  FILE* f = pc::fopen(state_name(), "rb");
  if (!f) return;
  uint8_t bytes[kStateBytes];
  const size_t n = std::fread(bytes, 1, kStateBytes, f);
  std::fclose(f);
  ApplySavedState(bytes, n, continued);
}
