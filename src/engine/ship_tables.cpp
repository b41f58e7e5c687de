#include "engine/ship_tables.h"

#include "engine/sprite_loading.h"
#include "engine/world.h"

void LoadShipTables() {
  LoadRecords("player2.qva", PlayerShotTable, {{0, 1}, {4, 3}, {46, 33}, {10, 18}, {40, 6}, {30, 10}, {79, 4}});
  LoadRecords("item.qva", ItemTable, {{0, 5}});
  SpriteSet<3> ships;
  LoadRecords("player3.qva", ships, {{0, 3}});
  for (int i = 0; i < 3; ++i) {
    SecondPlayer.sprites[i] = ships.sprite[i];
    SecondPlayer.widths[i] = ships.width[i];
    SecondPlayer.heights[i] = ships.height[i];
  }
  SecondPlayer.sprite = ships.sprite[0];
  SecondPlayer.width = ships.width[0];
  SecondPlayer.height = ships.height[0];
}

void PlayerTableDefine::Init() { LoadRecords("player1.qva", *this, {{0, 23}}); }
