// Little- and big-endian byte writers for the format writers.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

namespace formats {

inline void put_u8(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }
inline void put_le16(std::string& out, uint16_t v) {
  put_u8(out, static_cast<uint8_t>(v));
  put_u8(out, static_cast<uint8_t>(v >> 8));
}
inline void put_le32(std::string& out, uint32_t v) {
  put_le16(out, static_cast<uint16_t>(v));
  put_le16(out, static_cast<uint16_t>(v >> 16));
}
inline void put_be16(std::string& out, uint16_t v) {
  put_u8(out, static_cast<uint8_t>(v >> 8));
  put_u8(out, static_cast<uint8_t>(v));
}
inline void put_be32(std::string& out, uint32_t v) {
  put_be16(out, static_cast<uint16_t>(v >> 16));
  put_be16(out, static_cast<uint16_t>(v));
}
inline void put_float(std::string& out, float v) {
  uint32_t bits;
  memcpy(&bits, &v, sizeof bits);
  put_le32(out, bits);
}
// A text in a field of n bytes, cut or padded with zeros.
inline void put_text(std::string& out, const std::string& text, size_t n) {
  std::string field = text.substr(0, n);
  field.resize(n, '\0');
  out += field;
}

}  // namespace formats
