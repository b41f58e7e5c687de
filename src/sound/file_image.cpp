#include "sound/file_image.h"

#include <cstdio>
#include <new>

#include "pc/dosfile.h"
#include "pc/farheap.h"

namespace sound {

int16_t load_image(const char* name, FileImage** image) {
  *image = nullptr;
  FILE* f = pc::fopen(name, "rb");
  if (!f) return 1;
  long size = -1;
  if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
  if (size < 0 || size > 0x7FFFFFFF - static_cast<long>(sizeof(FileImage))) {
    fclose(f);
    return 1;
  }
  void* block = pc::farmalloc(static_cast<uint32_t>(sizeof(FileImage) + size));
  if (!block) {
    fclose(f);
    return 1;
  }
  FileImage* loaded = new (block) FileImage{static_cast<uint32_t>(size)};
  fseek(f, 0, SEEK_SET);
  loaded->size = static_cast<uint32_t>(fread(loaded->bytes(), 1, loaded->size, f));
  fclose(f);
  *image = loaded;
  return 0;
}

}  // namespace sound
