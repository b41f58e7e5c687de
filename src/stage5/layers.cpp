#include "stage5/layers.h"

#include <algorithm>
#include <cerrno>

#include "engine/world.h"
#include "pc/farheap.h"
#include "qvaclass/fatal.h"

uint8_t* mapstar = nullptr;
uint8_t* mapback = nullptr;
uint8_t* mapenemy = nullptr;
int32_t datasize = 0, back_datasize = 0, enemy_datasize = 0;

namespace {

// A layer's length and read position.
struct LayerWords {
  int32_t& length;
  int32_t& position;
};

LayerWords words_of(LayerId id) {
  switch (id) {
    case LayerId::kStar: return {datasize, scrollx};
    case LayerId::kBack: return {back_datasize, back_scrollx};
    case LayerId::kEnemy: break;
  }
  return {enemy_datasize, enemy_scrollx};
}

// A file that ends before its data does: the error the read left, or ENODATA.
uint8_t* cut_short(FILE* f) {
  if (!std::ferror(f)) errno = ENODATA;
  return nullptr;
}

}  // namespace

uint8_t* ReadLayer(LayerId id, FILE* f) {
  uint8_t length[2];
  if (std::fread(length, 1, 2, f) != 2) return cut_short(f);
  const int32_t n = length[0] * 256 + length[1];
  // The block lives until the program ends; an empty layer still gets one.
  auto* block = static_cast<uint8_t*>(pc::farmalloc(static_cast<uint32_t>(n > 0 ? n : 1)));
  if (!block) qva::fatal("Insufficient Memory!!!");
  if (std::fread(block, 1, static_cast<size_t>(n), f) != static_cast<size_t>(n)) {
    pc::farfree(block);
    return cut_short(f);
  }
  const LayerWords layer = words_of(id);
  layer.length = n;
  // A position carried in from the state file stays within its layer.
  layer.position = std::clamp<int32_t>(layer.position, 0, n);
  return block;
}
