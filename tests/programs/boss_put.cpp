// Draws stage 6's boss with EnemyDefine::Put into an empty play area and prints,
// for each colour drawn, the play rows it covers:
//   boss_put <state> <attack mode>
// SpriteTable entry 0 (the frame), 12 and 13 (the engine flame) and 24..26
// (the charge glow) hold four-pixel-wide sprites in colours 160 + entry.
#include <cstdint>
#include <cstdlib>

#include "engine/world.h"
#include "play_rows.h"
#include "qvaclass/ems.h"
#include "qvaclass/packedmode.h"

PACKEDMODE GR;
EMSLIBRARY EMM;

namespace {

constexpr int kRows = 3;

void give(int entry) {
  static uint8_t data[30][kRows * 7];
  const auto colour = static_cast<uint8_t>(160 + entry);
  for (int r = 0; r < kRows; ++r) {
    const uint8_t row[7] = {0, 4, colour, colour, colour, colour, 0xFF};
    for (int i = 0; i < 7; ++i) data[entry][r * 7 + i] = row[i];
  }
  SpriteTable.sprite[entry] = data[entry];
  SpriteTable.width[entry] = 4;
  SpriteTable.height[entry] = kRows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 1;
  int16_t handle = 0;
  GR.backBuffer = MapBackBuffer(EMM, &handle);
  GR.Init();
  for (int entry : {0, 12, 13, 24, 25, 26}) give(entry);
  EnemyDefine e;
  e.kind = 0;
  e.state = static_cast<int16_t>(std::atoi(argv[1]));
  e.mode = static_cast<int16_t>(std::atoi(argv[2]));
  e.x = 160;
  e.y = 60;
  e.sprite = SpriteTable.sprite[0];
  e.width = 60;
  e.height = kRows;
  e.Put(0);
  PrintPlayRows(GR.backBuffer);
  EMM.FreeHandle(static_cast<uint16_t>(handle));
  return 0;
}
