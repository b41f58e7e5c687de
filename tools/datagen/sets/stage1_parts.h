// Stage 1's data set in parts: the pictures, the maps and the demo.
#pragma once

#include "folder.h"

namespace datagen::stage1 {

Bytes enemies();    // enemy1.qva
Bytes boss();       // boss1.qva
Bytes scenery();    // star1.qva
Bytes shots();      // shot.qva
Bytes tiles();      // map1.qva
Bytes banner();     // bgstr.qva
Bytes demo_logo();  // dmlg.qva

// The three layers of a build: 0 the first, 1 the second build's own.
Bytes scenery_layer(int build);
Bytes back_layer(int build);
Bytes enemy_layer(int build);

// The demo the title shows: 16-byte frames from a plan of keys.
Bytes demo();

// Tile numbers of map1.qva.
inline constexpr int kSkyTile = 0;
inline constexpr int kRockFirst = 1, kRockCount = 24;         // walls, 80..95
inline constexpr int kGroundFirst = 25, kGroundCount = 16;    // floor tops, 80..87 under a grass edge
inline constexpr int kCeilingFirst = 41, kCeilingCount = 16;  // ceiling edges
inline constexpr int kHedgeFirst = 57, kHedgeCount = 16;      // terrain 96..111: stops enemy shots only
inline constexpr int kLedgeFirst = 73, kLedgeCount = 8;       // a floating ledge
inline constexpr int kBackFirst = 81, kBackCount = 40;        // far hills, 128..159

}  // namespace datagen::stage1
