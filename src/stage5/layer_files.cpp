// Opening the layer files by name; a missing or cut-short one ends the program.
#include "stage5/layers.h"

#include <cerrno>

#include "pc/dosfile.h"
#include "pc/runtime.h"
#include "qvaclass/fatal.h"

namespace {

uint8_t* open_layer(LayerId id, const char* name) {
  FILE* f = pc::fopen(name, "rb");
  uint8_t* block = f ? ReadLayer(id, f) : nullptr;
  const int err = errno;
  if (f) std::fclose(f);
  if (!block) {
    errno = err;
    pc::perror(name);
    qva::fatal("is not found!!!");
  }
  return block;
}

}  // namespace

uint8_t* OpenMapStage1_1(const char* name, uint8_t*) { return open_layer(LayerId::kStar, name); }
uint8_t* OpenMapStage1_2(const char* name, uint8_t*) { return open_layer(LayerId::kBack, name); }
uint8_t* OpenMapStage1_3(const char* name, uint8_t*) { return open_layer(LayerId::kEnemy, name); }
