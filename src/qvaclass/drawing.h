// What the stage drawing object and the launcher's and continue screen's
// variant share: the screen, the digit set, the sprite and palette loaders,
// the back buffer's copy to the screen, and the blitters both have.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "qvaclass/blit.h"

namespace qva {

inline constexpr int kDigitSprites = 11;
inline constexpr int16_t kPitch = 400;        // back-buffer row stride
inline constexpr int32_t kPlayRows = 143;     // play rows 0..142 are drawn and shown
inline constexpr int32_t kScreenWidth = 320;
inline constexpr int32_t kScreenBytes = 64000;
inline constexpr int32_t kStatusStart = 144 * kScreenWidth;  // status row 0 on the screen
inline constexpr int32_t kStatusRows = 56;                   // status rows 0..54 are drawn
inline constexpr int32_t kWindowBytes = kStatusRows * kScreenWidth;

// Where the play area lies in a back buffer.
struct BufferLayout {
  int32_t size;    // bytes
  int32_t origin;  // byte of play point (0, 0)
};

class DrawingBase {
 public:
  int16_t pitch = 0;
  uint8_t* screen = nullptr;
  uint8_t* digitSprite[kDigitSprites] = {};
  int16_t digitWidth[kDigitSprites] = {};
  int16_t digitHeight[kDigitSprites] = {};
  FILE* compFile = nullptr;
  uint8_t* backBuffer = nullptr;
  uint8_t* windowBuffer = nullptr;

  void OpenCompQVA(const char* name);
  uint8_t* LoadCompQVA(uint8_t* old, int16_t& width, int16_t& height);
  void CloseCompQVA();
  uint8_t* LoadQVA(const char* name, uint8_t* old, int16_t& width, int16_t& height);
  void LoadPalette(const char* name);

  void InitGraphic();
  void InitText();
  void InitHelp();
  void Display();
  void DisplayWindow();
  void RestoreBack(int16_t x, int16_t y, int16_t w, int16_t h);
  void PutDigit(int16_t x, int16_t y, int32_t value, int16_t count);

  void PutSprite(int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* data);
  void PutSpriteSingle(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour,
                       const uint8_t* data);
  void PutSpriteSingle2Screen(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour,
                              const uint8_t* data);
  void PutSpriteStencil(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t key,
                        const uint8_t* data);
  void PutSpriteStencilGroup(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t lo, uint8_t hi,
                             const uint8_t* data);
  void PutSprite2Window(int16_t x, int16_t y, int16_t rows, const uint8_t* data);
  void PutSpriteHelp(int16_t x, int16_t y, int16_t rows, const uint8_t* data);

 protected:
  explicit DrawingBase(const BufferLayout& layout) : layout_(&layout) {}
  // The digit set from "digit.qva".
  void LoadDigits();
  // Init's common part: pitch and screen, then the back buffer filled with
  // colour; a missing buffer is fatal, after text mode when to_text is set.
  void InitBuffer(uint8_t colour, bool to_text);
  Canvas BackCanvas() const;

 private:
  const BufferLayout* layout_;
  std::string compName_;  // compFile's name, for its error reports
};

}  // namespace qva
