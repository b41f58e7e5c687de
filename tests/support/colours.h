// Which palette indices a snapshot shows, by the colours of a palette file.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "pc/screen.h"

namespace test {

// The palette indices whose colour the pixel shows, as the DAC shows them.
class Colours {
 public:
  explicit Colours(const std::string& palette) {
    for (int i = 0; i < 256; ++i) {
      uint32_t rgb = 0;
      for (int c = 0; c < 3; ++c) {
        const auto v = static_cast<uint8_t>(static_cast<uint8_t>(palette[3 * i + c]) >> 2);
        rgb = rgb << 8 | static_cast<uint8_t>((v << 2) | (v >> 4));
      }
      index_[rgb].insert(i);
    }
  }
  // Whether any pixel of the rows shows a colour of lo..hi.
  bool shows(const pc::Picture& p, int row0, int row1, int lo, int hi) const {
    for (int y = row0; y <= row1; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const size_t at = static_cast<size_t>((y * p.width + x) * 3);
        const uint32_t rgb = p.rgb[at] << 16 | p.rgb[at + 1] << 8 | p.rgb[at + 2];
        const auto it = index_.find(rgb);
        if (it == index_.end()) continue;
        for (int i : it->second) {
          if (i >= lo && i <= hi) return true;
        }
      }
    }
    return false;
  }

 private:
  std::map<uint32_t, std::set<int>> index_;
};

}  // namespace test
