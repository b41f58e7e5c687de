#include "pc/farheap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/context.h"

namespace pc {

namespace {
constexpr uint64_t kParagraph = 16;

void forget_found() { ctx().far_found.fill(Context::FarSpan{}); }
}  // namespace

void* farmalloc(uint32_t size) {
  const uint64_t paragraphs = (size + kParagraph - 1) / kParagraph;
  const auto first = ctx().far_heap.allocate(static_cast<uint32_t>(paragraphs));
  if (!first) return nullptr;
  ctx().far_sizes[*first * kParagraph] = size;  // no block found before lies here
  return MK_FP(static_cast<uint16_t>(*first), 0);
}

void* farcalloc(uint32_t count, uint32_t size) {
  const uint64_t bytes = static_cast<uint64_t>(count) * size;
  if (bytes > kConventionalEnd) return nullptr;
  void* block = farmalloc(static_cast<uint32_t>(bytes));
  if (block) memset(block, 0, bytes);
  return block;
}

void farfree(void* block) {
  if (!block) return;
  const uint32_t at = linear(block);
  if (at % kParagraph != 0 || !ctx().far_heap.release(static_cast<uint32_t>(at / kParagraph))) {
    fprintf(stderr, "vorlask: farfree of %05X, which is no block of the far heap\n", at);
    abort();
  }
  ctx().far_sizes.erase(at);
  forget_found();
}

const uint8_t* far_block_look_up(const void* p) {
  if (!has_ctx()) return nullptr;
  Context& c = ctx();
  const uint8_t* base = c.memory.base();
  const auto* q = static_cast<const uint8_t*>(p);
  if (q < base || q >= base + kConventionalEnd) return nullptr;
  const auto at = static_cast<uint32_t>(q - base);
  const auto& sizes = c.far_sizes;
  auto it = sizes.upper_bound(at);
  if (it == sizes.begin()) return nullptr;
  --it;
  const uint32_t end = it->first + it->second;
  if (at >= end) return nullptr;
  c.far_found[far_found_slot(at)] = Context::FarSpan{it->first, end};
  return base + end;
}

uint32_t farcoreleft() { return static_cast<uint32_t>(ctx().far_heap.largest_free() * kParagraph); }

}  // namespace pc
