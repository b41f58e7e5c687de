// Stage 3's data set in parts: the pictures and the map layers.
#pragma once

#include "folder.h"

namespace datagen::stage3 {

Bytes enemies();  // stage301.qva, 73 records
Bytes shots2();   // stage302.qva, 17 records
Bytes shots3();   // stage303.qva, 19 records
Bytes tiles();    // map3.qva, 240 tiles

Bytes star_layer();
Bytes back_layer();
// The script of the game (0) and the title's other option (1).
Bytes enemy_layer(int version);
// mdemo.dmo: 16-byte frames of held keys and latches.
Bytes demo();

// Tile numbers of map3.qva.
inline constexpr int kOpenFirst = 0, kOpenCount = 8;        // the open cave, 128..159
inline constexpr int kRockFirst = 8, kRockCount = 16;       // rock through, 96..111
inline constexpr int kFloorFirst = 24, kFloorCount = 8;     // a floor's ice face at the tile's top
inline constexpr int kFloorHalfFirst = 32, kFloorHalfCount = 8;
inline constexpr int kRoofFirst = 40, kRoofCount = 8;       // a ceiling's ice face at the tile's foot
inline constexpr int kRoofHalfFirst = 48, kRoofHalfCount = 8;

}  // namespace datagen::stage3
