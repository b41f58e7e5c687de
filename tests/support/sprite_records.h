// The generated game folder's files as the tests read them: a file's bytes,
// and the records of a compound sprite file with the colours their rows draw.
#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace test {

inline std::vector<uint8_t> GameFile(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SpriteRecord {
  int width, height;
  std::set<int> colours;
};

inline std::vector<SpriteRecord> SpriteRecords(const std::vector<uint8_t>& f) {
  std::vector<SpriteRecord> out;
  size_t at = 0;
  while (at + 4 <= f.size()) {
    const size_t length = static_cast<size_t>(f[at] << 8 | f[at + 1]);
    SpriteRecord r{f[at + 3], f[at + 2], {}};
    size_t p = at + 4;
    const size_t end = p + length;
    while (p < end && p + 1 < f.size()) {
      if (f[p] == 0xFF) {
        ++p;
        continue;
      }
      const int count = f[p + 1];
      for (int k = 0; k < count && p + 2 + static_cast<size_t>(k) < f.size(); ++k) {
        r.colours.insert(f[p + 2 + static_cast<size_t>(k)]);
      }
      p += 2 + static_cast<size_t>(count);
    }
    out.push_back(r);
    at = end;
  }
  return out;
}

}  // namespace test
