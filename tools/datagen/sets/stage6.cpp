// Stage 6's files: the palette, a fortress of steel under a red sky.
#include "datasets.h"
#include "palette_design.h"

namespace datagen {

bool stage6_files(const Folder& out) {
  const StageTint tint{{150, 150, 150}, {120, 140, 170}, {40, 0, 8}, {160, 48, 32}};
  return out.write("vorlask6.cpt", stage_palette(tint));
}

}  // namespace datagen
