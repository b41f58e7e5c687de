// Stage 2's files: the palette, sand and grey machinery under a dusk sky.
#include "datasets.h"
#include "palette_design.h"

namespace datagen {

bool stage2_files(const Folder& out) {
  const StageTint tint{{220, 180, 96}, {150, 150, 160}, {40, 16, 56}, {160, 96, 120}};
  return out.write("vorlask2.cpt", stage_palette(tint));
}

}  // namespace datagen
