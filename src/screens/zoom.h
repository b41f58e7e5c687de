// The continue screen's shrinking digit: a sprite record drawn scaled down
// into the 400-pitch back buffer.
#pragma once
#include <cstdint>

inline constexpr int32_t kZoomBufferBytes = 57600;  // 400 x 144

// Draws h rows of the record centred on play point (x, y) at d percent
// (10..100). Positions are kept in hundredths of a pixel; pixels that land on
// one target overwrite each other. Nothing lands outside the back buffer.
void PutZoomSprite(uint8_t* back, int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* sprite,
                   int16_t d);
