// The FLI reader: the file and frame headers, and the chunk decoders. No
// count or offset read from the file can make it write outside the 64000
// bytes of the destination or the 256 entries of the palette.
#include "screens/flic.h"

#include <algorithm>
#include <cstring>

#include "pc/dosfile.h"

namespace flic {

namespace {

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) { return le16(p) | static_cast<uint32_t>(le16(p + 2)) << 16; }

// The next byte of the chunk's data, or -1 when it has none left.
int next_byte(Flic& f) {
  if (f.bufferRead == f.bufferEnd) FillFlicBuffer(f);
  if (f.bufferRead == f.bufferEnd) return -1;
  return f.buffer[f.bufferRead++];
}

// So that a whole ordinary line is in the buffer before it is decoded.
void before_line(Flic& f) {
  if (f.bufferEnd - f.bufferRead < kLineReserve) FillFlicBuffer(f);
}

void put(uint8_t* destination, int64_t at, int value) {
  if (at >= 0 && at < kPictureBytes) destination[at] = static_cast<uint8_t>(value);
}

void ReadColours(Flic& f) {
  const uint32_t data = f.chunkLeft;
  for (int i = 0; i < 2; ++i) next_byte(f);  // the packet count: one packet is read
  const int first = next_byte(f);
  next_byte(f);  // the packet's own count byte
  // The triples past entry 255 are left unread: a chunk that claims gigabytes
  // costs no more than a whole palette.
  const uint32_t entries = first < 0 ? 0 : 256 - static_cast<uint32_t>(first);
  const uint32_t triples = std::min((data - 4) / 3, entries);
  for (uint32_t k = 0; k < triples; ++k) {
    uint8_t rgb[3];
    for (uint8_t& c : rgb) c = static_cast<uint8_t>(next_byte(f) * 4);
    std::memcpy(f.stage.base[static_cast<uint32_t>(first) + k], rgb, 3);
  }
  f.paletteChanged = true;
}

// What is left after a file cut inside a frame: no more frames.
int16_t cut(Flic& f) {
  f.played = f.frames;
  return 1;
}

}  // namespace

int16_t OpenFlic(Flic& f, const char* name) {
  f.file = pc::fopen(name, "rb");
  if (!f.file) return 1;
  uint8_t header[kFileHeader];
  if (std::fread(header, 1, sizeof header, f.file) != sizeof header || le16(header + 4) != kMagic) {
    CloseFlic(f);
    return 1;
  }
  f.frames = le16(header + 6);
  RewindFlic(f);
  f.paletteChanged = false;
  ResetPaletteEffect(f.stage);
  return 0;
}

void CloseFlic(Flic& f) {
  if (f.file) std::fclose(f.file);
  f.file = nullptr;
}

void RewindFlic(Flic& f) {
  f.nextFrame = kFileHeader;
  f.played = 0;
}

int16_t FlicDone(const Flic& f) { return f.played >= f.frames ? 1 : 0; }

int16_t PlayFlicFrame(Flic& f, uint8_t* destination) {
  if (FlicDone(f) || !f.file) return 1;
  ++f.played;
  const uint64_t frame = f.nextFrame;
  if (std::fseek(f.file, static_cast<long>(frame), SEEK_SET) != 0) return 1;
  uint8_t header[kFrameHeader];
  if (std::fread(header, 1, sizeof header, f.file) != sizeof header) return cut(f);
  const uint64_t end = frame + le32(header);
  f.nextFrame = static_cast<uint32_t>(end);
  uint64_t at = frame + kFrameHeader;
  for (uint16_t chunks = le16(header + 6); chunks > 0; --chunks) {
    uint8_t chunk[kChunkHeader];
    if (at + kChunkHeader > end) return 1;
    if (std::fread(chunk, 1, sizeof chunk, f.file) != sizeof chunk) return cut(f);
    const uint32_t size = le32(chunk);
    const uint16_t type = le16(chunk + 4);
    if (size < kChunkHeader || at + size > end) return 1;
    f.chunkLeft = size - kChunkHeader;
    f.bufferRead = f.bufferEnd = 0;
    switch (type) {
      case kColour:
        if (f.chunkLeft < 4) return 1;
        ReadColours(f);
        break;
      case kLineDelta: DecodeLineDelta(f, destination); break;
      case kBlack: ClearFrame(destination); break;
      case kByteRun: DecodeByteRun(f, destination); break;
      case kCopy: CopyFrame(f, destination); break;
      default: return 1;
    }
    if (std::feof(f.file)) return cut(f);
    at += size;
    if (std::fseek(f.file, static_cast<long>(at), SEEK_SET) != 0) return 1;
  }
  return 0;
}

void FillFlicBuffer(Flic& f) {
  const int32_t kept = f.bufferEnd - f.bufferRead;
  std::memmove(f.buffer, f.buffer + f.bufferRead, static_cast<size_t>(kept));
  f.bufferRead = 0;
  const auto want = static_cast<uint32_t>(std::min<uint64_t>(kBufferBytes - kept, f.chunkLeft));
  const size_t got = std::fread(f.buffer + kept, 1, want, f.file);
  f.bufferEnd = kept + static_cast<int32_t>(got);
  f.chunkLeft = got < want ? 0 : f.chunkLeft - want;
}

// First line and line count, then per line a packet count and packets of a
// column skip and a signed size: positive copies that many bytes, negative
// repeats the next byte. A run past column 319 goes on in the next row.
void DecodeLineDelta(Flic& f, uint8_t* destination) {
  int first = next_byte(f);
  first |= next_byte(f) << 8;
  int lines = next_byte(f);
  lines |= next_byte(f) << 8;
  if (first < 0 || lines < 0) return;
  for (int line = 0; line < lines; ++line) {
    before_line(f);
    const int packets = next_byte(f);
    if (packets < 0) return;
    int64_t at = static_cast<int64_t>(first + line) * kWidth;
    for (int p = 0; p < packets; ++p) {
      const int skip = next_byte(f);
      const int size = next_byte(f);
      if (size < 0) return;
      at += skip;
      const int count = static_cast<int8_t>(size);
      if (count >= 0) {
        for (int i = 0; i < count; ++i) put(destination, at++, next_byte(f));
      } else {
        const int value = next_byte(f);
        for (int i = 0; i < -count; ++i) put(destination, at++, value);
      }
    }
  }
}

void ClearFrame(uint8_t* destination) { std::memset(destination, 0, kPictureBytes); }

// Per line a packet count and packets of a signed size: positive repeats the
// next byte, negative copies that many; a size of 0 or a full picture ends it.
void DecodeByteRun(Flic& f, uint8_t* destination) {
  int64_t at = 0;
  while (at < kPictureBytes) {
    before_line(f);
    const int packets = next_byte(f);
    if (packets < 0) return;
    for (int p = 0; p < packets && at < kPictureBytes; ++p) {
      const int size = next_byte(f);
      if (size <= 0) return;
      const int count = static_cast<int8_t>(size);
      if (count > 0) {
        const int value = next_byte(f);
        for (int i = 0; i < count; ++i) put(destination, at++, value);
      } else {
        for (int i = 0; i < -count; ++i) put(destination, at++, next_byte(f));
      }
    }
  }
}

void CopyFrame(Flic& f, uint8_t* destination) {
  const auto n = static_cast<size_t>(std::min<uint32_t>(f.chunkLeft, kPictureBytes));
  f.chunkLeft -= static_cast<uint32_t>(std::fread(destination, 1, n, f.file));
}

}  // namespace flic
