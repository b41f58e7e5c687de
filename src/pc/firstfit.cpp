#include "pc/firstfit.h"

#include <algorithm>

namespace pc {

template <typename Fn>
void FirstFit::each_gap(Fn gap) const {
  uint32_t at = first_;
  for (const auto& [start, count] : used_) {
    if (start > at && gap(at, start - at)) return;
    at = start + count;
  }
  if (end_ > at) gap(at, end_ - at);
}

std::optional<uint32_t> FirstFit::allocate(uint32_t count) {
  std::optional<uint32_t> found;
  if (count == 0) return found;
  each_gap([&](uint32_t start, uint32_t length) {
    if (length < count) return false;
    found = start;
    return true;
  });
  if (found) used_[*found] = count;
  return found;
}

bool FirstFit::release(uint32_t first) { return used_.erase(first) == 1; }

uint32_t FirstFit::largest_free() const {
  uint32_t largest = 0;
  each_gap([&](uint32_t, uint32_t length) {
    largest = std::max(largest, length);
    return false;
  });
  return largest;
}

uint32_t FirstFit::total_free() const {
  uint32_t total = 0;
  each_gap([&](uint32_t, uint32_t length) {
    total += length;
    return false;
  });
  return total;
}

}  // namespace pc
