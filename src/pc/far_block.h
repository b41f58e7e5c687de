// The end of a far block, asked for every sprite drawn: the blocks found lately
// are looked at first, inline.
#pragma once
#include <cstdint>

#include "pc/context.h"
#include "pc/farheap.h"

namespace pc {

// The end of the block that holds p: its first byte plus the size farmalloc was
// asked for; nullptr when p lies in no block of the far heap (or there is no
// machine).
inline const uint8_t* far_block_end(const void* p) {
  if (has_ctx()) {
    const Context& c = ctx();
    const uint8_t* base = c.memory.base();
    const auto* q = static_cast<const uint8_t*>(p);
    if (q >= base && q < base + kConventionalEnd) {
      const auto at = static_cast<uint32_t>(q - base);
      const Context::FarSpan& found = c.far_found[far_found_slot(at)];
      if (found.start <= at && at < found.end) return base + found.end;
    }
  }
  return far_block_look_up(p);
}

}  // namespace pc
