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

const char* EnemyMapFile() {
  if (musicon != 6) return kStageFiles.enemymap;
  if (kStageFiles.cdmaphere) {
    FILE* f = pc::fopen(kStageFiles.cdenemymap, "rb");
    if (!f) return kStageFiles.enemymap;
    std::fclose(f);
  }
  return kStageFiles.cdenemymap;
}

void LoadSavedData(int16_t continued) {
  mapenemy = OpenMapStage1_3(EnemyMapFile(), mapenemy);
  FILE* f = pc::fopen(state_name(), "rb");
  if (!f) return;
  uint8_t bytes[kStateBytes];
  const size_t n = std::fread(bytes, 1, kStateBytes, f);
  std::fclose(f);
  ApplySavedState(bytes, n, continued);
}
