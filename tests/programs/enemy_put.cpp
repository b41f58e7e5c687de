// Draws a stage 5 enemy with EnemyDefine::Put into an empty play area and
// prints, for each colour drawn, the play rows it covers:
//   enemy_put <kind> <mode> <x> <y> [<w5> <w6> [short]]
// SpriteTable entries 0..2 and 12 k hold three-row sprites, each four pixels
// wide in a colour of its own (160 + entry); prints "colour top bottom" lines.
// With "short" the enemy shows entry 12 k + 1, a two-row record, while its
// size stays that of the row's first frame.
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

uint8_t* rows_of(uint8_t colour, int rows) {
  static uint8_t data[5][kRows * 7];
  static int used = 0;
  uint8_t* d = data[used++];
  for (int r = 0; r < rows; ++r) {
    const uint8_t row[7] = {0, 4, colour, colour, colour, colour, 0xFF};
    for (int i = 0; i < 7; ++i) d[r * 7 + i] = row[i];
  }
  return d;
}

void give(int entry, int rows = kRows) {
  SpriteTable.sprite[entry] = rows_of(static_cast<uint8_t>(160 + entry % 60), rows);
  SpriteTable.width[entry] = 4;
  SpriteTable.height[entry] = static_cast<int16_t>(rows);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc == 6 || argc > 8) return 1;
  const int kind = std::atoi(argv[1]);
  int16_t handle = 0;
  GR.backBuffer = MapBackBuffer(EMM, &handle);
  GR.Init();
  for (int entry : {0, 1, 2}) give(entry);
  if (kind > 0) give(12 * kind);
  EnemyDefine e;
  e.kind = static_cast<int16_t>(kind);
  e.state = 1;
  e.x = static_cast<int16_t>(std::atoi(argv[3]));
  e.y = static_cast<int16_t>(std::atoi(argv[4]));
  e.sprite = SpriteTable.sprite[12 * kind];
  e.width = SpriteTable.width[12 * kind];
  e.height = SpriteTable.height[12 * kind];
  if (argc >= 7) {
    e.w5 = static_cast<int16_t>(std::atoi(argv[5]));
    e.w6 = static_cast<int16_t>(std::atoi(argv[6]));
  }
  if (argc == 8) {
    give(12 * kind + 1, 2);
    e.sprite = SpriteTable.sprite[12 * kind + 1];
  }
  e.Put(static_cast<int16_t>(std::atoi(argv[2])));
  PrintPlayRows(GR.backBuffer);
  EMM.FreeHandle(static_cast<uint16_t>(handle));
  return 0;
}
