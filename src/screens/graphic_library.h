// The full-screen programs' drawing objects, apart from the 400-pitch
// GraphicLibrary of the launcher and the continue screen: pictures of 320x200
// at pitch 320 with no margins.
//
// screens::GraphicLibrary (title, ending, opening and briefing programs) draws
// into any picture the caller passes; screens::compact::GraphicLibrary (the
// high-score table) owns its picture and draws only into it.
#pragma once
#include <cstdint>

#include "qvaclass/drawing.h"

namespace screens {

inline constexpr int32_t kWidth = 320;
inline constexpr int32_t kRows = 200;
inline constexpr int32_t kPictureBytes = kWidth * kRows;
// Row 199 is never drawn by a blitter.
inline constexpr int32_t kLastDrawnRow = 198;

class GraphicLibrary : private qva::DrawingBase {
 public:
  GraphicLibrary();

  using DrawingBase::pitch;
  using DrawingBase::screen;
  using DrawingBase::digitSprite;  // nothing loads the digits in this build
  using DrawingBase::digitWidth;
  using DrawingBase::digitHeight;
  using DrawingBase::compFile;
  using DrawingBase::backBuffer;  // read by Display only
  using DrawingBase::windowBuffer;

  using DrawingBase::OpenCompQVA;
  using DrawingBase::LoadCompQVA;
  using DrawingBase::CloseCompQVA;
  using DrawingBase::LoadQVA;
  using DrawingBase::LoadPalette;
  using DrawingBase::InitGraphic;
  using DrawingBase::InitText;

  // Pitch and screen; a missing back buffer ends the program.
  void Init();
  // The sprite's h data rows centred on (x, y) into the 320x200 destination:
  // rows 0..3 are read and not drawn, the rows from 199 down are cut.
  void PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* sprite,
                 uint8_t* destination);
  // As LoadPalette, with DAC entries 209..222 black.
  void LoadPaletteCondition(const char* name);
  // Back-buffer rows 0..198 to the screen; screen row 199 stays as it is.
  void Display();
  void PutDigit(int16_t, int16_t, int32_t, int16_t) {}

  // The shape in one colour into the back buffer, or onto the screen.
  void PutSpriteSingle(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour,
                       const uint8_t* sprite);
  void PutSpriteSingle2Screen(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour,
                              const uint8_t* sprite);
  // Into the back buffer only where it holds the key colour.
  void PutSpriteStencil(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t key,
                        const uint8_t* sprite);
};

namespace compact {

class GraphicLibrary : private qva::DrawingBase {
 public:
  // Pitch, screen and a cleared picture of its own; no memory for it ends the
  // program.
  GraphicLibrary();

  using DrawingBase::pitch;
  using DrawingBase::screen;
  using DrawingBase::compFile;
  using DrawingBase::backBuffer;
  using DrawingBase::windowBuffer;  // nothing reads it

  using DrawingBase::OpenCompQVA;
  using DrawingBase::LoadCompQVA;
  using DrawingBase::CloseCompQVA;
  using DrawingBase::LoadPalette;
  using DrawingBase::InitGraphic;
  using DrawingBase::InitText;

  // Into the own picture: rows above row 0 are read and not drawn, the rows
  // from 199 down are cut.
  void PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* sprite);
  // Only over colour 0 or 208..223: the picture's own drawing hides a star.
  void PutStarPixel(int16_t x, int16_t y, uint8_t colour);
  // All 200 rows to the screen.
  void Display();
};

}  // namespace compact

}  // namespace screens
