// Stage 4's files: the palette, open space with a distant nebula.
#include "datasets.h"
#include "palette_design.h"

namespace datagen {

bool stage4_files(const Folder& out) {
  const StageTint tint{{120, 120, 140}, {140, 100, 160}, {0, 0, 8}, {100, 40, 160}};
  return out.write("vorlask4.cpt", stage_palette(tint));
}

}  // namespace datagen
