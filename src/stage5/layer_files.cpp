// Opening the layer files by name; a missing one ends the program.
#include "stage5/layers.h"

#include "pc/dosfile.h"
#include "pc/runtime.h"
#include "qvaclass/fatal.h"

namespace {

uint8_t* open_layer(LayerId id, const char* name) {
  FILE* f = pc::fopen(name, "rb");
  if (!f) {
    pc::perror(name);
    qva::fatal("is not found!!!");
  }
  uint8_t* block = ReadLayer(id, f);
  std::fclose(f);
  return block;
}

}  // namespace

uint8_t* OpenMapStage1_1(const char* name, uint8_t*) { return open_layer(LayerId::kStar, name); }
uint8_t* OpenMapStage1_2(const char* name, uint8_t*) { return open_layer(LayerId::kBack, name); }
uint8_t* OpenMapStage1_3(const char* name, uint8_t*) { return open_layer(LayerId::kEnemy, name); }
