// Stage 2's data set in parts: the pictures and the map layers.
#pragma once

#include "folder.h"

namespace datagen::stage2 {

Bytes enemies();  // stage201.qva, 61 records
Bytes stars();    // stage202.qva, 22 records
Bytes shots3();   // stage203.qva, 17 records
Bytes shots4();   // stage204.qva, 14 records
Bytes tiles();    // map2.qva, 240 tiles

Bytes star_layer();
Bytes back_layer();
// The script of the game (0) and the title's other option (1).
Bytes enemy_layer(int version);

// Tile numbers of map2.qva.
inline constexpr int kSkyTile = 0;
inline constexpr int kRockFirst = 1, kRockCount = 16;          // rock through, 80..95
inline constexpr int kFloorFirst = 17, kFloorCount = 8;        // a floor's top at the tile's top
inline constexpr int kFloorHalfFirst = 25, kFloorHalfCount = 8;  // a floor's top halfway down
inline constexpr int kRoofFirst = 33, kRoofCount = 8;          // a ceiling's underside at the tile's foot
inline constexpr int kRoofHalfFirst = 41, kRoofHalfCount = 8;  // a ceiling's underside halfway down
inline constexpr int kFarFirst = 128, kFarCount = 32;          // far ruins over the sky, 128..159

// Sizes of the enemies' pictures that the script places by.
struct Size {
  int w, h;
};
inline constexpr Size kWalker = {20, 24}, kMine = {14, 12}, kCrawler = {24, 14}, kHatch = {28, 12},
                      kNest = {30, 18}, kBouncer = {22, 18}, kEmitter = {20, 14}, kFortressHalf = {40, 34},
                      kCore = {56, 48}, kLauncher = {36, 30}, kFanGun = {28, 20}, kCarrier = {30, 18},
                      kGunship = {40, 22};

}  // namespace datagen::stage2
