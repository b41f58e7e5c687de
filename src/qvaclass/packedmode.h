// The stage programs' drawing object: a 400x160 back buffer with the 320x144
// play area at row 16, column 40, and the status area (screen rows 144..199)
// drawn straight into video memory.
#pragma once
#include <cstdint>

#include "qvaclass/drawing.h"
#include "qvaclass/library_base.h"

class PACKEDMODE : public GRAPHICLIBRARY2D, public qva::DrawingBase {
 public:
  static constexpr qva::BufferLayout kLayout{64000, 16 * qva::kPitch + 40};
  static constexpr uint8_t kEmpty = 112;  // the empty-background colour

  // Loads the digit set.
  PACKEDMODE();

  // Pitch and screen, and the back buffer filled with the empty colour; a
  // missing back buffer ends the program in text mode.
  void Init();

  using qva::DrawingBase::PutSprite;
  using qva::DrawingBase::PutSpriteSingle;
  // flip 1 draws the data rows from the bottom up.
  void PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t flip, const uint8_t* data);
  void PutSpriteSingle(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour, uint8_t flip,
                       const uint8_t* data);
  void PutSpriteH(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* data);
  void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
};

// Fades the whole palette to black, from the colours the DAC holds.
void FadeOut();
