#include "pc/firstfit.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Random allocations and releases against a map of every unit: each run is
// placed at the lowest place that holds it, whatever came and went before.
TEST(FirstFit, PlacesEachRunAtTheLowestRoomAsAMapOfUnitsDoes) {
  constexpr uint32_t kFirst = 10, kEnd = 210;
  pc::FirstFit heap(kFirst, kEnd);
  std::vector<bool> used(kEnd, false);
  std::vector<std::pair<uint32_t, uint32_t>> runs;
  std::mt19937 rng(7);
  for (int step = 0; step < 5000; ++step) {
    if (!runs.empty() && rng() % 3 == 0) {
      const size_t i = rng() % runs.size();
      ASSERT_TRUE(heap.release(runs[i].first));
      for (uint32_t u = 0; u < runs[i].second; ++u) used[runs[i].first + u] = false;
      runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const uint32_t count = 1 + rng() % 24;
    std::optional<uint32_t> lowest;
    for (uint32_t at = kFirst; at + count <= kEnd && !lowest; ++at) {
      uint32_t u = 0;
      while (u < count && !used[at + u]) ++u;
      if (u == count) lowest = at;
    }
    ASSERT_EQ(heap.allocate(count), lowest) << "step " << step << ", " << count << " units";
    if (!lowest) continue;
    for (uint32_t u = 0; u < count; ++u) used[*lowest + u] = true;
    runs.emplace_back(*lowest, count);
  }
  for (const auto& [first, count] : runs) {
    if (count > 1) {
      EXPECT_FALSE(heap.release(first + 1));  // no run starts inside another
      break;
    }
  }
}

}  // namespace
