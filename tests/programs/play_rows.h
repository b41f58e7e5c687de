// What the tests' drawing programs print of the play area: for each colour drawn,
// the play rows it covers, as "colour top bottom" lines.
#pragma once
#include <cstdint>
#include <cstdio>

#include "qvaclass/packedmode.h"

inline void PrintPlayRows(const uint8_t* back_buffer) {
  const uint8_t* play = back_buffer + PACKEDMODE::kLayout.origin;
  for (int colour = 0; colour < 256; ++colour) {
    if (colour == PACKEDMODE::kEmpty) continue;
    int top = -1, bottom = -1;
    for (int row = 0; row < 144; ++row) {
      for (int col = 0; col < 320; ++col) {
        if (play[row * 400 + col] != colour) continue;
        if (top < 0) top = row;
        bottom = row;
      }
    }
    if (top >= 0) std::printf("%d %d %d\n", colour, top, bottom);
  }
}
