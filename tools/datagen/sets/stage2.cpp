// Stage 2's files: the palette, sand and grey rock under a dusk sky; its
// enemies, stars, shots and tiles; the map layers and the title's second
// script.
#include "datasets.h"
#include "palette_design.h"
#include "stage2_parts.h"

namespace datagen {

bool stage2_files(const Folder& out) {
  const StageTint tint{{220, 180, 96}, {150, 150, 160}, {40, 16, 56}, {160, 96, 120}};
  bool ok = out.write("vorlask2.cpt", stage_palette(tint));
  ok = out.write("stage201.qva", stage2::enemies()) && ok;
  ok = out.write("stage202.qva", stage2::stars()) && ok;
  ok = out.write("stage203.qva", stage2::shots3()) && ok;
  ok = out.write("stage204.qva", stage2::shots4()) && ok;
  ok = out.write("map2.qva", stage2::tiles()) && ok;
  ok = out.write("stage2-1.map", stage2::star_layer()) && ok;
  ok = out.write("stage2-2.map", stage2::back_layer()) && ok;
  ok = out.write("stage2-3.map", stage2::enemy_layer(0)) && ok;
  // The title's default copy of the script, and its other option's own.
  ok = out.write("stage2-4.map", stage2::enemy_layer(0)) && ok;
  return out.write("stage2-5.map", stage2::enemy_layer(1)) && ok;
}

}  // namespace datagen
