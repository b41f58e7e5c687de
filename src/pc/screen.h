// The picture the screen shows, as RGB: mode 13h through the DAC (320x200), text
// mode with the console font (640x400).
#pragma once
#include <cstdint>
#include <vector>

namespace pc {

class ConsoleFont;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3
};

// Where the attribute controller sends text colour i in mode 03h.
inline constexpr uint8_t kTextDacIndex[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

inline uint8_t dac_to_8bit(uint8_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }

Picture render_screen(uint8_t mode, const uint8_t dac[768], const uint8_t* vram,
                      const uint8_t* text, const ConsoleFont* font);

}  // namespace pc
