// Creative Voice files (the effects, ".wvz"): the 26-byte header, one block of
// 8-bit unsigned sound data at a time constant (256 - 1000000 / rate), and the
// terminator block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"

namespace formats {

inline constexpr uint8_t kVocTerminator = 0x00;
inline constexpr uint8_t kVocSoundData = 0x01;

inline std::string voc_file(uint8_t time_constant, const std::vector<uint8_t>& samples) {
  std::string out = "Creative Voice File\x1A";
  const uint16_t version = 0x010A;
  put_le16(out, 26);  // header size
  put_le16(out, version);
  put_le16(out, static_cast<uint16_t>(~version + 0x1234));
  const uint32_t length = static_cast<uint32_t>(samples.size()) + 2;
  put_u8(out, kVocSoundData);
  put_u8(out, static_cast<uint8_t>(length));
  put_u8(out, static_cast<uint8_t>(length >> 8));
  put_u8(out, static_cast<uint8_t>(length >> 16));
  put_u8(out, time_constant);
  put_u8(out, 0);  // 8-bit unsigned, not packed
  out.append(samples.begin(), samples.end());
  put_u8(out, kVocTerminator);
  return out;
}

}  // namespace formats
