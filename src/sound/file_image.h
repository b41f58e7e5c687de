// A whole file loaded into one far block: its length, then its bytes unchanged.
// The block is the caller's, freed with pc::farfree.
#pragma once
#include <cstdint>

namespace sound {

struct FileImage {
  uint32_t size;
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this + 1); }
  uint8_t* bytes() { return reinterpret_cast<uint8_t*>(this + 1); }
};

// Sets *image to nullptr, then loads the file (open, size by seeking to the end,
// allocate, read). 0 ok, 1 failure.
int16_t load_image(const char* name, FileImage** image);

}  // namespace sound
