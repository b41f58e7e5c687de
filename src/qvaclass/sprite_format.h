// The sprite record and palette file formats, shared by the library's readers
// and the data generator's writers.
//
// A record: data length L (16 bits, high byte first), height byte, width byte,
// then L bytes of rows. A row is a sequence of runs (skip byte 0..254, count
// byte 1..255, count pixel bytes) ended by kRowEnd. A file holds records back
// to back with nothing between them.
#pragma once
#include <cstdint>

namespace qva {

inline constexpr uint8_t kRowEnd = 0xFF;
inline constexpr uint8_t kMaxSkip = 0xFE;
inline constexpr uint8_t kMaxCount = 0xFF;
inline constexpr int kRecordHeader = 4;

struct RecordHeader {
  uint16_t length;
  uint8_t height;
  uint8_t width;
};

inline RecordHeader parse_header(const uint8_t b[kRecordHeader]) {
  return RecordHeader{static_cast<uint16_t>((b[0] << 8) | b[1]), b[2], b[3]};
}

inline void pack_header(const RecordHeader& h, uint8_t b[kRecordHeader]) {
  b[0] = static_cast<uint8_t>(h.length >> 8);
  b[1] = static_cast<uint8_t>(h.length);
  b[2] = h.height;
  b[3] = h.width;
}

// A palette file: red, green and blue of the 256 colours, 8 bits each; the DAC
// takes the top 6 bits.
inline constexpr int kPaletteBytes = 768;
inline constexpr int kDacShift = 2;

}  // namespace qva
