// The text-mode font: a console font of the system's (PSF, as the console fonts
// packages ship them), indexed by the PC's code page 437.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

class ConsoleFont {
 public:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 16;

  // Loads the first usable font of the usual places; false with a message in
  // error when there is none.
  bool load_default(std::string* error);
  bool load(const std::string& path, std::string* error);
  // Row bits of character c (code page 437), bit 7 the leftmost pixel.
  const uint8_t* glyph(uint8_t c) const { return &cp437_[c][0]; }

 private:
  std::array<std::array<uint8_t, kHeight>, 256> cp437_{};
};

}  // namespace pc
