// The blitters' quick way for opaque rows against a plain row-by-row drawing:
// the same bytes on random records, placements, cuts and record ends.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "fixtures.h"
#include "pc/farheap.h"
#include "qvaclass/blit.h"

namespace {

using qvatest::Bytes;

// Every row tested and walked run by run, as the format reads.
void plain_rows(const qva::Canvas& c, int32_t top, int32_t left, int32_t rows, bool flip, const uint8_t* data,
                const uint8_t* end) {
  for (int32_t k = 0; k < rows; ++k) {
    const int32_t row = flip ? top + rows - 1 - k : top + k;
    const bool shown = row >= 0 && row <= c.last_row;
    const int32_t start = c.origin + row * c.stride + left;
    int32_t column = 0;
    while (data != end) {
      const uint8_t skip = *data++;
      if (skip == 0xFF || data == end) break;
      column += skip;
      int32_t count = *data++;
      if (end && count > end - data) count = static_cast<int32_t>(end - data);
      for (int32_t i = 0; i < count && shown; ++i) {
        const int32_t at = start + column + i;
        if (at >= 0 && at < c.size) c.base[at] = data[i];
      }
      column += count;
      data += count;
    }
  }
}

// Mostly opaque rows of one width, now and then another width, a row of
// several runs, an empty run or a row without its end.
Bytes random_rows(std::mt19937& rng, int32_t rows) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int common[] = {1, 16, 32};
  const int width = pick(0, 9) < 6 ? common[pick(0, 2)] : pick(0, 40);
  Bytes data;
  for (int32_t k = 0; k < rows; ++k) {
    const int kind = pick(0, 19);
    if (kind == 0) {  // two runs
      data.insert(data.end(), {static_cast<uint8_t>(pick(0, 4)), 3, 1, 2, 3, static_cast<uint8_t>(pick(1, 5)), 2,
                               4, 5, 0xFF});
      continue;
    }
    const int n = kind == 1 ? pick(0, 40) : width;
    data.push_back(kind == 2 ? 1 : 0);
    data.push_back(static_cast<uint8_t>(n));
    for (int i = 0; i < n; ++i) data.push_back(static_cast<uint8_t>(pick(1, 254)));
    if (kind != 3) data.push_back(0xFF);
  }
  return data;
}

class BlitPaths : public qvatest::FolderTest {};

TEST_F(BlitPaths, OpaqueRowsDrawAsTheRowByRowWay) {
  std::mt19937 rng(20261226);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  constexpr int32_t kStride = 64, kBytes = 64 * 48;
  for (int round = 0; round < 3000; ++round) {
    const int32_t rows = pick(0, 24);
    Bytes data = random_rows(rng, rows);
    // A record loaded into the far heap ends with its block (cut short now and
    // then); one built by code has no end but its rows'.
    const bool far = pick(0, 2) != 0;
    const bool cut = far && pick(0, 4) == 0;
    const size_t length = cut ? static_cast<size_t>(pick(0, static_cast<int>(data.size()))) : data.size();
    uint8_t* block = nullptr;
    if (!far) data.insert(data.end(), 32, 0xFF);  // rows past those made are empty
    const uint8_t* rows_data = data.data();
    if (far) {
      block = static_cast<uint8_t*>(pc::farmalloc(static_cast<uint32_t>(std::max<size_t>(length, 1))));
      ASSERT_NE(block, nullptr);
      if (length > 0) std::memcpy(block, data.data(), length);
      rows_data = block;
    }
    const int32_t last_row = pick(0, 40), origin = pick(0, 8) * kStride + pick(-8, 8);
    // The canvas ends before its buffer, at times inside the rows drawn.
    const int32_t size = pick(kBytes / 2, kBytes);
    // Anywhere, or all rows on the canvas with the first or last byte of the
    // rows' span (by the first row's width) about the canvas's first or last.
    const int place = pick(0, 2);
    const int32_t top = place == 0 ? pick(-30, 45) : pick(0, std::max(0, last_row - rows + 1));
    const int32_t width = data.size() >= 2 ? data[1] : 0;
    const int32_t left = place == 0   ? pick(-40, 60)
                         : place == 1 ? pick(-1, 1) - origin - top * kStride
                                      : size - width + pick(-1, 1) - origin - (top + std::max(rows, 1) - 1) * kStride;
    const bool flip = pick(0, 1) != 0;
    std::vector<uint8_t> quick(kBytes), plain(kBytes);
    for (int32_t i = 0; i < kBytes; ++i) quick[i] = plain[i] = static_cast<uint8_t>(i * 31);
    const qva::Canvas cq{quick.data(), size, kStride, origin, last_row};
    const qva::Canvas cp{plain.data(), size, kStride, origin, last_row};
    qva::draw_rows(cq, top, left, rows, flip, rows_data, qva::Copy{});
    plain_rows(cp, top, left, rows, flip, rows_data, far ? block + length : nullptr);
    ASSERT_EQ(quick, plain) << "round " << round << ": rows " << rows << " top " << top << " left " << left
                            << (flip ? " flipped" : "") << (far ? " far" : "") << " length " << length << " of "
                            << data.size();
    if (block) pc::farfree(block);
  }
}

}  // namespace
