#include "pc/screen.h"

#include "pc/font.h"

namespace pc {

Picture render_screen(uint8_t mode, const uint8_t dac[768], const uint8_t* vram,
                      const uint8_t* text, const ConsoleFont* font) {
  Picture p;
  if (mode == 0x03 && font) {
    p.width = 80 * ConsoleFont::kWidth;
    p.height = 25 * ConsoleFont::kHeight;
    p.rgb.assign(static_cast<size_t>(p.width) * p.height * 3, 0);
    for (int row = 0; row < 25; ++row) {
      for (int col = 0; col < 80; ++col) {
        const uint8_t ch = text[(row * 80 + col) * 2];
        const uint8_t attr = text[(row * 80 + col) * 2 + 1];
        const uint8_t* fg = dac + 3 * kTextDacIndex[attr & 0x0F];
        const uint8_t* bg = dac + 3 * kTextDacIndex[(attr >> 4) & 0x07];
        const uint8_t* g = font->glyph(ch);
        for (int y = 0; y < ConsoleFont::kHeight; ++y) {
          uint8_t* out = &p.rgb[((static_cast<size_t>(row) * ConsoleFont::kHeight + y) * p.width +
                                 col * ConsoleFont::kWidth) * 3];
          for (int x = 0; x < ConsoleFont::kWidth; ++x) {
            const uint8_t* c = (g[y] & (0x80 >> x)) ? fg : bg;
            for (int k = 0; k < 3; ++k) *out++ = dac_to_8bit(c[k]);
          }
        }
      }
    }
    return p;
  }
  p.width = 320;
  p.height = 200;
  p.rgb.assign(320 * 200 * 3, 0);
  if (mode != 0x13) return p;
  for (int i = 0; i < 320 * 200; ++i) {
    const uint8_t* c = dac + 3 * vram[i];
    for (int k = 0; k < 3; ++k) p.rgb[i * 3 + k] = dac_to_8bit(c[k]);
  }
  return p;
}

}  // namespace pc
