// FLI animations (320x200, 256 colours, magic AF11h) as the published format
// has them: a 128-byte header, frames of a 16-byte header and chunks, each
// chunk's size counting its own 6-byte header.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"

namespace formats {

inline constexpr int kFliWidth = 320, kFliRows = 200, kFliBytes = kFliWidth * kFliRows;
inline constexpr uint16_t kFliColour = 11, kFliLineDelta = 12, kFliBlack = 13, kFliByteRun = 15, kFliCopy = 16;
inline constexpr int kFliMaxRun = 127;

inline std::string fli_chunk(uint16_t type, const std::string& data) {
  std::string out;
  put_le32(out, static_cast<uint32_t>(data.size() + 6));
  put_le16(out, type);
  return out + data;
}

// One packet of count 6-bit colours from entry first (a count of 256 is
// written as 0).
inline std::string fli_colours(int first, const std::vector<uint8_t>& rgb6) {
  std::string data;
  put_le16(data, 1);
  put_u8(data, static_cast<uint8_t>(first));
  put_u8(data, static_cast<uint8_t>(rgb6.size() / 3));
  data.append(rgb6.begin(), rgb6.end());
  return fli_chunk(kFliColour, data);
}

// The packets of one line: runs of an equal byte (positive size) and
// literal stretches (negative size), each 1..127 long.
inline std::string fli_byte_run_line(const uint8_t* line) {
  std::string packets;
  int count = 0;
  for (int x = 0; x < kFliWidth;) {
    int run = 1;
    while (x + run < kFliWidth && run < kFliMaxRun && line[x + run] == line[x]) ++run;
    if (run >= 3) {
      put_u8(packets, static_cast<uint8_t>(run));
      put_u8(packets, line[x]);
      x += run;
    } else {
      int n = 0;  // a literal until the next run of three
      while (x + n < kFliWidth && n < kFliMaxRun &&
             !(x + n + 2 < kFliWidth && line[x + n] == line[x + n + 1] && line[x + n] == line[x + n + 2]))
        ++n;
      put_u8(packets, static_cast<uint8_t>(-n));
      packets.append(reinterpret_cast<const char*>(line + x), static_cast<size_t>(n));
      x += n;
    }
    ++count;
  }
  std::string out;
  put_u8(out, static_cast<uint8_t>(count));
  return out + packets;
}

inline std::string fli_byte_run(const uint8_t* picture) {
  std::string data;
  for (int y = 0; y < kFliRows; ++y) data += fli_byte_run_line(picture + y * kFliWidth);
  return fli_chunk(kFliByteRun, data);
}

// The lines that differ, from the first to the last changed; per line
// packets of a column skip (up to 255) and a copy (positive size) or a
// repeat (negative size) of 1..127 bytes.
inline std::string fli_line_delta(const uint8_t* previous, const uint8_t* next) {
  int first = -1, last = -1;
  for (int y = 0; y < kFliRows; ++y) {
    bool changed = false;
    for (int x = 0; x < kFliWidth && !changed; ++x) changed = previous[y * kFliWidth + x] != next[y * kFliWidth + x];
    if (changed) {
      if (first < 0) first = y;
      last = y;
    }
  }
  if (first < 0) first = last = 0;
  std::string data;
  put_le16(data, static_cast<uint16_t>(first));
  put_le16(data, static_cast<uint16_t>(last - first + 1));
  for (int y = first; y <= last; ++y) {
    const uint8_t* a = previous + y * kFliWidth;
    const uint8_t* b = next + y * kFliWidth;
    std::string packets;
    int count = 0, x = 0;
    while (x < kFliWidth) {
      int skip = 0;
      while (x < kFliWidth && a[x] == b[x] && skip < 255) ++x, ++skip;
      if (x == kFliWidth) break;
      int n = 0;
      if (a[x] == b[x]) {
        n = 1;  // a skip longer than 255: one unchanged byte copied
      } else {
        while (x + n < kFliWidth && n < kFliMaxRun && a[x + n] != b[x + n]) ++n;
      }
      int same = 1;
      while (same < n && b[x + same] == b[x]) ++same;
      put_u8(packets, static_cast<uint8_t>(skip));
      if (same == n && n >= 3) {
        put_u8(packets, static_cast<uint8_t>(-n));
        put_u8(packets, b[x]);
      } else {
        put_u8(packets, static_cast<uint8_t>(n));
        packets.append(reinterpret_cast<const char*>(b + x), static_cast<size_t>(n));
      }
      x += n;
      ++count;
    }
    put_u8(data, static_cast<uint8_t>(count));
    data += packets;
  }
  return fli_chunk(kFliLineDelta, data);
}

inline std::string fli_black() { return fli_chunk(kFliBlack, ""); }

inline std::string fli_copy(const uint8_t* picture) {
  return fli_chunk(kFliCopy, std::string(reinterpret_cast<const char*>(picture), kFliBytes));
}

inline std::string fli_frame(const std::vector<std::string>& chunks) {
  std::string body;
  for (const std::string& c : chunks) body += c;
  std::string out;
  put_le32(out, static_cast<uint32_t>(body.size() + 16));
  put_le16(out, 0xF1FA);
  put_le16(out, static_cast<uint16_t>(chunks.size()));
  out.append(8, '\0');
  return out + body;
}

// speed in 1/70 s.
inline std::string fli_file(const std::vector<std::string>& frames, uint16_t speed) {
  std::string body;
  for (const std::string& f : frames) body += f;
  std::string out;
  put_le32(out, static_cast<uint32_t>(body.size() + 128));
  put_le16(out, 0xAF11);
  put_le16(out, static_cast<uint16_t>(frames.size()));
  put_le16(out, kFliWidth);
  put_le16(out, kFliRows);
  put_le16(out, 8);
  put_le16(out, 0);
  put_le16(out, speed);
  out.resize(128, '\0');
  return out + body;
}

}  // namespace formats
