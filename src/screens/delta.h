// The delta animation format of the full-screen animations (".qva" files that
// are not sprite files), header-only so that the data generator writes what
// the players read.
//
// File, little-endian: frame count N (16 bits), 768 palette bytes (8-bit red,
// green, blue of the 256 colours), then N frames back to back. A frame is a
// run of records over a 320x200 picture, from position 0: skip (1 byte: the
// position advances, those pixels stay), count (1 byte), count pixel bytes
// (written from the position on). The frame ends with the record that brings
// the position to 64000. The first frame is taken against an all-zero picture.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

namespace delta {

inline constexpr int32_t kPictureBytes = 64000;
inline constexpr int kPaletteBytes = 768;
inline constexpr int kHeaderBytes = 2 + kPaletteBytes;
inline constexpr int32_t kMaxRun = 255;

// Applies the next frame to the picture, next() giving each byte or a negative
// number at the end of the data. Pixel bytes that fall past the picture are
// read and dropped. False when the data ends inside the frame.
template <class Next>
bool decode(uint8_t* picture, Next next) {
  int32_t p = 0;
  while (p < kPictureBytes) {
    const int skip = next();
    const int count = skip < 0 ? -1 : next();
    if (count < 0) return false;
    p += skip;
    for (int i = 0; i < count; ++i, ++p) {
      const int b = next();
      if (b < 0) return false;
      if (p < kPictureBytes) picture[p] = static_cast<uint8_t>(b);
    }
  }
  return true;
}

// Calls put(byte) for each byte of the frame that turns previous into next.
template <class Put>
void encode(const uint8_t* previous, const uint8_t* next, Put put) {
  int32_t i = 0;
  while (i < kPictureBytes) {
    int32_t skip = 0;
    while (i < kPictureBytes && previous[i] == next[i] && skip < kMaxRun) ++skip, ++i;
    put(static_cast<uint8_t>(skip));
    int32_t count = 0;
    while (i < kPictureBytes && previous[i] != next[i] && count < kMaxRun) ++count, ++i;
    put(static_cast<uint8_t>(count));
    for (int32_t k = i - count; k < i; ++k) put(next[k]);
  }
}

// The next frame of an open file into the picture; false when the file ends
// inside it.
inline bool Decoder(uint8_t* picture, FILE* file) {
  return decode(picture, [file] { return std::getc(file); });
}

// Appends the frame from previous to next.
inline void Encoder(const uint8_t* previous, const uint8_t* next, std::vector<uint8_t>& file) {
  encode(previous, next, [&file](uint8_t b) { file.push_back(b); });
}

}  // namespace delta
