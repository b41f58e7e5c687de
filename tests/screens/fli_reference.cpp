/*
 * Decodes an FLI file held in a string and stops at the first broken rule, which it puts into
 * words. read_fli checks the file header, then walks the frames and their chunks by the sizes they
 * claim, and hands a chunk's bytes to its decoder through a Cursor that ends with the chunk. The
 * decoders change one running FliFrame, because a delta touches just part of the picture, and a
 * copy of it is stored after each frame. They return an empty string on success; data that runs
 * short shows in the Cursor's ok flag, which read_fli checks afterwards.
 */
#include "fli_reference.h"

namespace screenstest {

namespace {

constexpr int kW = 320, kH = 200;

struct Cursor {
  const std::string& b;
  size_t at;
  size_t end;
  bool ok = true;
  // A read at the end gives 0 and clears ok for good, so a decoder can read several values and
  // leave the check until later.
  int u8() {
    if (at >= end) {
      ok = false;
      return 0;
    }
    return static_cast<uint8_t>(b[at++]);
  }
  int s8() { return static_cast<int8_t>(u8()); }
  int u16() { return u8() | u8() << 8; }
  uint32_t u32() { return static_cast<uint32_t>(u16()) | static_cast<uint32_t>(u16()) << 16; }
};

std::string colour(Cursor& c, FliFrame& f) {
  const int packets = c.u16();
  int entry = 0;
  for (int p = 0; p < packets; ++p) {
    // The skip counts on from the end of the previous packet: skip 2, count 3, then skip 4, count
    // 1 sets entries 2 to 4 and 9.
    entry += c.u8();
    int count = c.u8();
    if (count == 0) count = 256;
    for (int i = 0; i < count; ++i, ++entry)
      for (int k = 0; k < 3; ++k) {
        const int v = c.u8();
        if (v > 63) return "a colour component above 63";
        if (entry > 255) return "a colour past entry 255";
        f.dac[static_cast<size_t>(3 * entry + k)] = static_cast<uint8_t>(v);
      }
  }
  // This catches leftover bytes only; a cursor that ran short also stands at its end and is told
  // apart by ok.
  return c.at == c.end ? "" : "a colour chunk longer than its packets";
}

std::string line_delta(Cursor& c, FliFrame& f) {
  const int first = c.u16(), lines = c.u16();
  if (first + lines > kH) return "line deltas below line 199";
  for (int y = first; y < first + lines; ++y) {
    const size_t line_start = c.at;
    const int packets = c.u8();
    int x = 0;
    for (int p = 0; p < packets; ++p) {
      x += c.u8();
      // A positive size means that many separate bytes, a negative one a single byte repeated:
      // 0xFD is -3, one value for three pixels.
      const int size = c.s8();
      if (size == 0) return "a size byte of 0";
      const int n = size > 0 ? size : -size;
      if (x + n > kW) return "a line delta past column 319";
      const int value = size < 0 ? c.u8() : 0;
      for (int i = 0; i < n; ++i) f.pixels[static_cast<size_t>(y * kW + x++)] = static_cast<uint8_t>(size > 0 ? c.u8() : value);
    }
    if (c.at - line_start > 640) return "an encoded line over 640 bytes";
  }
  return c.at == c.end ? "" : "a line-delta chunk longer than its lines";
}

std::string byte_run(Cursor& c, FliFrame& f) {
  for (int y = 0; y < kH; ++y) {
    const size_t line_start = c.at;
    const int packets = c.u8();
    int x = 0, seen = 0;
    // The line ends at 320 pixels, and the packet count is just compared afterwards. The sign
    // works the other way round from line_delta: positive repeats, negative copies.
    while (x < kW && c.ok) {
      const int size = c.s8();
      ++seen;
      if (size == 0) return "a size byte of 0";
      const int n = size > 0 ? size : -size;
      if (x + n > kW) return "a byte-run line over 320 pixels";
      const int value = size > 0 ? c.u8() : 0;
      for (int i = 0; i < n; ++i) f.pixels[static_cast<size_t>(y * kW + x++)] = static_cast<uint8_t>(size > 0 ? value : c.u8());
    }
    if (seen != packets) return "a byte-run line whose packet count is not its packets";
    if (c.at - line_start > 640) return "an encoded line over 640 bytes";
  }
  return c.at == c.end ? "" : "a byte-run chunk longer than its lines";
}

}  // namespace

// The caller must pass an empty fault, as it is not cleared here and the frame loop runs only
// while it is empty.
std::vector<FliFrame> read_fli(const std::string& bytes, std::string& fault) {
  std::vector<FliFrame> frames;
  Cursor h{bytes, 0, bytes.size()};
  const uint32_t size = h.u32();
  const int magic = h.u16(), count = h.u16(), width = h.u16(), height = h.u16(), depth = h.u16(), flags = h.u16(),
            speed = h.u16();
  if (bytes.size() < 128 || size != bytes.size() || magic != 0xAF11 || width != kW || height != kH || depth != 8 ||
      flags != 0 || speed != 4) {
    fault = "the file header";
    return frames;
  }
  // The fields read above take 4 + 7 * 2 = 18 bytes.
  for (size_t i = 18; i < 128; ++i)
    if (bytes[i] != 0) fault = "a reserved header byte not 0";
  FliFrame state{std::vector<uint8_t>(kW * kH, 0), {}, {}};
  size_t at = 128;
  for (int n = 0; n < count && fault.empty(); ++n) {
    Cursor fh{bytes, at, bytes.size()};
    const uint32_t frame_size = fh.u32();
    const int frame_magic = fh.u16(), chunks = fh.u16();
    if (!fh.ok || frame_magic != 0xF1FA || at + frame_size > bytes.size() || frame_size < 16) {
      fault = "frame " + std::to_string(n + 1) + "'s header";
      break;
    }
    for (size_t i = at + 8; i < at + 16; ++i)
      if (bytes[i] != 0) fault = "a reserved frame byte not 0";
    state.chunk_types.clear();
    size_t c_at = at + 16;
    for (int k = 0; k < chunks && fault.empty(); ++k) {
      Cursor ch{bytes, c_at, at + frame_size};
      const uint32_t chunk_size = ch.u32();
      const int type = ch.u16();
      if (!ch.ok || chunk_size < 6 || c_at + chunk_size > at + frame_size) {
        fault = "a chunk past its frame";
        break;
      }
      Cursor data{bytes, c_at + 6, c_at + chunk_size};
      state.chunk_types.push_back(static_cast<uint16_t>(type));
      switch (type) {
        case 11: fault = colour(data, state); break;
        case 12: fault = line_delta(data, state); break;
        case 13:
          state.pixels.assign(state.pixels.size(), 0);
          if (chunk_size != 6) fault = "a black chunk with data";
          break;
        case 15: fault = byte_run(data, state); break;
        case 16:
          if (chunk_size != 64006) fault = "a copy chunk not of 64000 bytes";
          else state.pixels.assign(bytes.begin() + static_cast<long>(c_at + 6), bytes.begin() + static_cast<long>(c_at + chunk_size));
          break;
        default: fault = "an unknown chunk type"; break;
      }
      if (fault.empty() && !data.ok) fault = "a chunk whose data runs past its size";
      c_at += chunk_size;
    }
    if (fault.empty() && c_at != at + frame_size) fault = "a frame longer than its chunks";
    // A frame that failed in a chunk is stored too, as far as it was decoded, so fault must be
    // looked at before the frames are used.
    frames.push_back(state);
    at += frame_size;
  }
  if (fault.empty() && at != bytes.size()) fault = "bytes after the last frame";
  return frames;
}

}  // namespace screenstest
