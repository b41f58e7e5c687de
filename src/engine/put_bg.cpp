// The back tiles, drawn every frame (F9 switches them to every second frame).
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/world.h"

void PutBG() {
  if (rbcount != 0) {
    for (const BackTileDefine& t : BackTile) {
      if (t.active) Draw(t);
    }
  }
  if (rbcount >= 0) rbcount = static_cast<int16_t>((rbcount + 1) % 2);
}
