// Stage 5's files: the palette, red caverns and violet rock.
#include "datasets.h"
#include "palette_design.h"

namespace datagen {

bool stage5_files(const Folder& out) {
  const StageTint tint{{200, 88, 56}, {150, 80, 180}, {4, 4, 32}, {140, 40, 40}};
  return out.write("vorlask5.cpt", stage_palette(tint));
}

}  // namespace datagen
