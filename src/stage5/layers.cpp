#include "stage5/layers.h"

#include "pc/farheap.h"
#include "qvaclass/fatal.h"

uint8_t* mapstar = nullptr;
uint8_t* mapback = nullptr;
uint8_t* mapenemy = nullptr;
int32_t datasize = 0, back_datasize = 0, enemy_datasize = 0;

namespace {

int32_t& length_of(LayerId id) {
  switch (id) {
    case LayerId::kStar: return datasize;
    case LayerId::kBack: return back_datasize;
    case LayerId::kEnemy: break;
  }
  return enemy_datasize;
}

uint8_t next_byte(FILE* f) { return static_cast<uint8_t>(std::fgetc(f)); }

}  // namespace

uint8_t* ReadLayer(LayerId id, FILE* f) {
  const uint8_t hi = next_byte(f);
  const uint8_t lo = next_byte(f);
  const int32_t n = hi * 256 + lo;
  // The block lives until the program ends; an empty layer still gets one.
  auto* block = static_cast<uint8_t*>(pc::farmalloc(static_cast<uint32_t>(n > 0 ? n : 1)));
  if (!block) qva::fatal("Insufficient Memory!!!");
  for (int32_t i = 0; i < n; ++i) block[i] = next_byte(f);
  length_of(id) = n;
  return block;
}
