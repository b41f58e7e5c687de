#include "qvaclass/sprite_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "pc/dosfile.h"
#include "pc/farheap.h"
#include "pc/ports.h"
#include "qvaclass/fatal.h"
#include "qvaclass/sprite_format.h"

namespace qva {

namespace {

void read_exactly(FILE* f, const char* name, void* into, size_t n) {
  if (std::fread(into, 1, n, f) == n) return;
  if (!std::ferror(f)) errno = ENODATA;
  fatal(name);
}

}  // namespace

FILE* open_data(const char* name) {
  FILE* f = pc::fopen(name, "rb");
  if (!f) fatal(name);
  return f;
}

uint8_t* read_record(FILE* f, const char* name, int16_t& width, int16_t& height) {
  uint8_t bytes[kRecordHeader];
  read_exactly(f, name, bytes, sizeof bytes);
  const RecordHeader header = parse_header(bytes);
  // An empty record gets a block of row ends, one for each row its height
  // byte gives, so that it draws nothing.
  const uint32_t size = header.length ? header.length : std::max<uint32_t>(header.height, 1);
  auto* block = static_cast<uint8_t*>(pc::farmalloc(size));
  if (!block) {
    errno = ENOMEM;
    fatal("Out of Memory!!!");
  }
  height = header.height;
  width = header.width;
  if (header.length == 0) std::memset(block, kRowEnd, size);
  read_exactly(f, name, block, header.length);
  return block;
}

void read_palette(const char* name, uint8_t rgb[kPaletteBytes]) {
  FILE* f = open_data(name);
  read_exactly(f, name, rgb, kPaletteBytes);
  std::fclose(f);
}

void load_palette(const char* name) {
  uint8_t rgb[kPaletteBytes];
  read_palette(name, rgb);
  for (int i = 0; i < 256; ++i) {
    pc::outportb(0x3C8, static_cast<uint8_t>(i));
    for (int k = 0; k < 3; ++k) pc::outportb(0x3C9, static_cast<uint8_t>(rgb[3 * i + k] >> kDacShift));
  }
}

}  // namespace qva
