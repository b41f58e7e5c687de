// Stage 1's files: the palette, green hills under a night sky.
#include "datasets.h"
#include "palette_design.h"

namespace datagen {

bool stage1_files(const Folder& out) {
  const StageTint tint{{72, 200, 64}, {160, 112, 64}, {8, 12, 48}, {40, 96, 160}};
  return out.write("vorlask.cpt", stage_palette(tint));
}

}  // namespace datagen
