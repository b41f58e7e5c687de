// A sprite table: parallel arrays of sprite data, widths and heights, drawn by
// index. An empty entry (null data, height 0) draws nothing.
#pragma once
#include <cstdint>

template <int N>
struct SpriteSet {
  static constexpr int16_t kCount = N;
  uint8_t* sprite[N] = {};
  int16_t width[N] = {};
  int16_t height[N] = {};

  // Entry i, or nothing for an index outside the table.
  bool has(int i) const { return i >= 0 && i < N; }
};
