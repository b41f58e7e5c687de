#include "qvaclass/blit.h"

#include <array>
#include <cassert>

namespace qva {

namespace {

constexpr int32_t kMaxStride = 400;
constexpr int32_t kRowsAbove = 8;  // the farthest a pixel looks upward

int32_t nibble(uint8_t v) { return v >= 8 ? v - 16 : v; }

// The background as it was before the call: the rows this call has begun to
// write are kept as copies (the current one and the eight above it); every
// other row is read from the canvas, which the call has not changed there.
class Background {
 public:
  explicit Background(const Canvas& c) : c_(c) { tags_.fill(-1); }

  void keep(int32_t buffer_row) {
    auto& slot = rows_[static_cast<size_t>(buffer_row % kSlots)];
    const int32_t start = buffer_row * c_.stride;
    const int32_t end = std::min(start + c_.stride, c_.size);
    if (start >= 0 && start < end) std::memcpy(slot.data(), c_.base + start, end - start);
    tags_[static_cast<size_t>(buffer_row % kSlots)] = buffer_row;
  }

  // The byte at canvas offset at, or -1 outside the canvas.
  int32_t at(int32_t offset) const {
    if (offset < 0 || offset >= c_.size) return -1;
    const int32_t row = offset / c_.stride;
    const auto k = static_cast<size_t>(row % kSlots);
    if (tags_[k] == row) return rows_[k][static_cast<size_t>(offset - row * c_.stride)];
    return c_.base[offset];
  }

 private:
  static constexpr int32_t kSlots = kRowsAbove + 1;
  const Canvas& c_;
  std::array<std::array<uint8_t, kMaxStride>, kSlots> rows_;
  std::array<int32_t, kSlots> tags_;
};

}  // namespace

void put_displaced(const Canvas& c, int16_t x, int16_t y, int16_t w, int16_t h,
                   const uint8_t* data) {
  assert(c.stride <= kMaxStride && c.origin >= 0);
  const int32_t rows = centred_rows(c, x, y, w, h);
  if (rows == 0) return;
  const int32_t top = y - h / 2, left = x - w / 2;
  const uint8_t* end = record_end(data);
  int32_t k = 0;
  for (; k < rows && top + k < 0; ++k) data = walk_row(data, end, [](int32_t, const uint8_t*, int32_t) {});
  Background before(c);
  for (; k < rows; ++k) {
    const int32_t row = top + k;
    const int32_t start = c.origin + row * c.stride + left;
    before.keep((c.origin + row * c.stride) / c.stride);
    data = walk_row(data, end, [&](int32_t column, const uint8_t* pixels, int32_t n) {
      for (int32_t i = 0; i < n; ++i) {
        const int32_t dst = start + column + i;
        if (dst < 0 || dst >= c.size) continue;
        const int32_t from_row = std::clamp(row + nibble(pixels[i] & 0x0F), 0, c.last_row);
        const int32_t from = c.origin + from_row * c.stride + left + column + i +
                             nibble(static_cast<uint8_t>(pixels[i] >> 4));
        const int32_t value = before.at(from);
        if (value >= 0) c.base[dst] = static_cast<uint8_t>(value);
      }
    });
  }
}

}  // namespace qva
