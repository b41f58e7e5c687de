// The setup program's configuration, and the files the data-file check opens
// that no other program reads: a one-record sprite file for each ".qva", a
// palette for each ".cpt", a few bytes for the rest.
#include "datasets.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

Bytes one_sprite(std::string_view label, int16_t colour) {
  SpriteFile f;
  f.add(words(label, kDigitColour, colour));
  return f.bytes();
}

}  // namespace

bool setup_files(const Folder& out) {
  const StageTint tint{{120, 100, 60}, {110, 90, 80}, {8, 8, 40}, {60, 60, 120}};
  bool ok = out.write("count.qva", one_sprite("3", 160));
  ok = out.write("part1.qva", one_sprite("PART 1", 128)) && ok;
  ok = out.write("part2.qva", one_sprite("PART 2", 128)) && ok;
  ok = out.write("show.qva", one_sprite("SHOW", 160)) && ok;
  ok = out.write("show.cpt", stage_palette(tint)) && ok;
  ok = out.write("title.cpt", stage_palette(tint)) && ok;
  ok = out.write("out.out", std::string("out\n")) && ok;
  ok = out.write("palette.plt", Bytes{0, 0, 0, 63, 63, 63}) && ok;
  ok = out.write("title.scr", std::string("title\n")) && ok;
  // Sound Blaster Pro at IRQ 5, 220h, DMA channel 1; a General MIDI module. A
  // choice saved with the setup program is kept.
  return out.write_new("vorlask.cfg", Bytes{2, 5, 1, 1, 2}) && ok;
}

}  // namespace datagen
