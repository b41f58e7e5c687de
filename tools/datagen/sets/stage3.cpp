// Stage 3's files: the palette, ice and blue rock.
#include "datasets.h"
#include "palette_design.h"

namespace datagen {

bool stage3_files(const Folder& out) {
  const StageTint tint{{180, 232, 252}, {80, 120, 200}, {0, 16, 40}, {60, 140, 200}};
  return out.write("vorlask3.cpt", stage_palette(tint));
}

}  // namespace datagen
