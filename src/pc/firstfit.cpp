#include "pc/firstfit.h"

#include <algorithm>

namespace pc {

template <typename Fn>
void FirstFit::each_gap(uint32_t from, Fn gap) const {
  uint32_t at = from;
  for (auto it = used_.lower_bound(from); it != used_.end(); ++it) {
    const auto& [start, count] = *it;
    if (start > at && gap(at, start - at)) return;
    at = start + count;
  }
  if (end_ > at) gap(at, end_ - at);
}

std::optional<uint32_t> FirstFit::allocate(uint32_t count) {
  std::optional<uint32_t> found;
  if (count == 0) return found;
  each_gap(full_below_, [&](uint32_t start, uint32_t length) {
    if (length < count) return false;
    found = start;
    return true;
  });
  if (!found) return found;
  used_[*found] = count;
  if (*found == full_below_) full_below_ += count;
  return found;
}

bool FirstFit::release(uint32_t first) {
  if (used_.erase(first) == 0) return false;
  full_below_ = std::min(full_below_, first);
  return true;
}

uint32_t FirstFit::largest_free() const {
  uint32_t largest = 0;
  each_gap(first_, [&](uint32_t, uint32_t length) {
    largest = std::max(largest, length);
    return false;
  });
  return largest;
}

uint32_t FirstFit::total_free() const {
  uint32_t total = 0;
  each_gap(first_, [&](uint32_t, uint32_t length) {
    total += length;
    return false;
  });
  return total;
}

}  // namespace pc
