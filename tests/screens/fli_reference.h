// A reader of the published FLI format of the tests' own, strict: it reads
// colour packets by their count bytes and byte-run lines by their 320 pixels,
// and names the first rule of the format a file breaks.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace screenstest {

struct FliFrame {
  std::vector<uint8_t> pixels;  // 320x200
  std::array<uint8_t, 768> dac;  // 6-bit
  std::vector<uint16_t> chunk_types;
};

// Every frame of the file, each as it stands after it is decoded; an empty
// fault when the file keeps every rule.
std::vector<FliFrame> read_fli(const std::string& bytes, std::string& fault);

}  // namespace screenstest
