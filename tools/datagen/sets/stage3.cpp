// Stage 3's files: the palette, ice and blue rock; its enemies, shots and
// cave tiles; the map layers, the title's second script and the title's demo.
#include "datasets.h"
#include "palette_design.h"
#include "stage3_parts.h"

namespace datagen {

bool stage3_files(const Folder& out) {
  const StageTint tint{{180, 232, 252}, {80, 120, 200}, {0, 16, 40}, {60, 140, 200}};
  bool ok = out.write("vorlask3.cpt", stage_palette(tint));
  ok = out.write("stage301.qva", stage3::enemies()) && ok;
  ok = out.write("stage302.qva", stage3::shots2()) && ok;
  ok = out.write("stage303.qva", stage3::shots3()) && ok;
  ok = out.write("map3.qva", stage3::tiles()) && ok;
  ok = out.write("stage3-1.map", stage3::star_layer()) && ok;
  ok = out.write("stage3-2.map", stage3::back_layer()) && ok;
  ok = out.write("stage3-3.map", stage3::enemy_layer(0)) && ok;
  // The title's default copy of the script, and its other option's own.
  ok = out.write("stage3-4.map", stage3::enemy_layer(0)) && ok;
  ok = out.write("stage3-5.map", stage3::enemy_layer(1)) && ok;
  return out.write("mdemo.dmo", stage3::demo()) && ok;
}

}  // namespace datagen
