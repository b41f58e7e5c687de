// Stage 1's files: the palette, green hills under a night sky; its enemies,
// boss, scenery, shots and tiles; the map layers of both builds; the replay
// banner and the title's demo.
#include "datasets.h"
#include "palette_design.h"
#include "stage1_parts.h"

namespace datagen {

bool stage1_files(const Folder& out) {
  const StageTint tint{{72, 200, 64}, {160, 112, 64}, {8, 12, 48}, {40, 96, 160}};
  bool ok = out.write("vorlask.cpt", stage_palette(tint));
  ok = out.write("enemy1.qva", stage1::enemies()) && ok;
  ok = out.write("boss1.qva", stage1::boss()) && ok;
  ok = out.write("star1.qva", stage1::scenery()) && ok;
  ok = out.write("shot.qva", stage1::shots()) && ok;
  ok = out.write("map1.qva", stage1::tiles()) && ok;
  ok = out.write("bgstr.qva", stage1::banner()) && ok;
  ok = out.write("dmlg.qva", stage1::demo_logo()) && ok;
  const char* names[2][3] = {{"stage1-1.map", "stage1-2.map", "stage1-3.map"},
                             {"stage1m1.map", "stage1m2.map", "stage1m3.map"}};
  for (int b = 0; b < 2; ++b) {
    ok = out.write(names[b][0], stage1::scenery_layer(b)) && ok;
    ok = out.write(names[b][1], stage1::back_layer(b)) && ok;
    ok = out.write(names[b][2], stage1::enemy_layer(b)) && ok;
  }
  // The title's default copy of the script, which keeps the demo in step.
  ok = out.write("stage1-4.map", stage1::enemy_layer(0)) && ok;
  return out.write("mdemo2.dmo", stage1::demo()) && ok;
}

}  // namespace datagen
