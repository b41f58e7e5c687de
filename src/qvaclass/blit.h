// The run-length sprite drawing that every blitter shares: walking a record's
// rows, placing and cutting them, and writing a run's pixels by a rule. No
// byte outside the canvas is ever written, whatever the row data says.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "pc/far_block.h"
#include "qvaclass/sprite_format.h"

namespace qva {

// A buffer to draw into: size bytes, rows stride apart, point (0, 0) at byte
// origin; rows 0..last_row are drawn.
struct Canvas {
  uint8_t* base;
  int32_t size;
  int32_t stride;
  int32_t origin;
  int32_t last_row;
};

// memcpy of n > 0 bytes, done inline: most runs are a few dozen bytes, for which
// a library call costs more than the copy. Each step copies two pieces of a
// fixed size that meet or overlap.
inline void copy_run(uint8_t* dst, const uint8_t* src, int32_t n) {
  const auto two = [&](auto piece) {
    constexpr int32_t k = sizeof piece;
    std::memcpy(&piece, src, k);
    decltype(piece) last;
    std::memcpy(&last, src + n - k, k);
    std::memcpy(dst, &piece, k);
    std::memcpy(dst + n - k, &last, k);
  };
  struct Piece16 {
    uint64_t a, b;
  };
  if (n > 32) {
    std::memcpy(dst, src, static_cast<size_t>(n));
  } else if (n >= 16) {
    two(Piece16{});
  } else if (n >= 8) {
    two(uint64_t{});
  } else if (n >= 4) {
    two(uint32_t{});
  } else {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  }
}

// Pixel rules: how n pixels of a run meet the n canvas bytes under them.
struct Copy {
  void operator()(uint8_t* dst, const uint8_t* src, int32_t n) const { copy_run(dst, src, n); }
};

struct Fill {  // the sprite's shape in one colour
  uint8_t colour;
  void operator()(uint8_t* dst, const uint8_t*, int32_t n) const { std::memset(dst, colour, n); }
};

struct Stencil {  // only where the canvas holds the key colour
  uint8_t key;
  void operator()(uint8_t* dst, const uint8_t* src, int32_t n) const {
    for (int32_t i = 0; i < n; ++i)
      if (dst[i] == key) dst[i] = src[i];
  }
};

struct StencilGroup {  // only where lo <= canvas byte <= hi, compared as signed bytes
  int8_t lo, hi;
  void operator()(uint8_t* dst, const uint8_t* src, int32_t n) const {
    for (int32_t i = 0; i < n; ++i) {
      const auto b = static_cast<int8_t>(dst[i]);
      if (lo <= b && b <= hi) dst[i] = src[i];
    }
  }
};

// A loaded record's row data is a far block of exactly its length, so its end
// is the block's; row data outside the far heap (built by code) has no end but
// its row ends.
inline const uint8_t* record_end(const uint8_t* data) { return pc::far_block_end(data); }

// Calls run(column, pixels, count) for each run of one data row, the column
// counted from the row's left edge; returns the data after the row. The row
// also ends at end, the record's end (nullptr: no end but the row's own), and
// a run reaching past it is cut there.
template <class Run>
const uint8_t* walk_row(const uint8_t* data, const uint8_t* end, Run run) {
  int32_t column = 0;
  while (data != end) {
    const uint8_t skip = *data++;
    if (skip == kRowEnd || data == end) break;
    column += skip;
    int32_t count = *data++;
    if (end && count > end - data) count = static_cast<int32_t>(end - data);
    run(column, data, count);
    column += count;
    data += count;
  }
  return data;
}

// The common row of an opaque sprite: one run from the row's left edge, then
// the row end, all before end. Its run's length, or -1 for any other row.
inline int32_t single_run(const uint8_t* data, const uint8_t* end) {
  if (end && end - data < 3) return -1;
  const int32_t n = data[1];
  if (data[0] != 0 || (end && n + 3 > end - data) || data[2 + n] != kRowEnd) return -1;
  return n;
}

// The part of the run at byte `at` that lies inside the canvas, by the rule.
template <class Rule>
void put_run(const Canvas& c, int32_t at, const uint8_t* pixels, int32_t n, Rule rule) {
  const int32_t lo = std::max(at, 0), hi = std::min(at + n, c.size);
  if (lo < hi) rule(c.base + lo, pixels + (lo - at), hi - lo);
}

// The common case of the rows from byte start, `step` bytes apart, all on the
// canvas: opaque rows of the same n pixels, each one run from the left edge.
// Draws them as long as they come, each whole before end (nullptr: no end) and
// inside the canvas; returns how many, data moved past them.
template <class Rule>
[[gnu::always_inline]] inline int32_t draw_block(const Canvas& c, int32_t start, int32_t step,
                                                 int32_t rows, const uint8_t*& data,
                                                 const uint8_t* end, Rule rule) {
  if ((end && end - data < 3) || data[0] != 0 || data[1] == 0) return 0;
  const int32_t n = data[1], span = n + 3;
  if (end && static_cast<int64_t>(span) * rows > end - data) {
    rows = static_cast<int32_t>((end - data) / span);  // a cut record: rarely
  }
  const int32_t last = start + (rows - 1) * step;
  if (std::min(start, last) < 0 || std::max(start, last) > c.size - n) return 0;
  // Held apart from c: a pixel written may alias anything c refers to.
  uint8_t* at = c.base + start;
  const uint8_t* row = data;
  const uint8_t* const stop = data + static_cast<ptrdiff_t>(rows) * span;
  const auto each_row = [&](auto width) {
    const int32_t head = width << 8;  // bytes 0 (no skip) and n
    for (; row != stop; row += span, at += step) {
      if ((row[0] | row[1] << 8) != head || row[2 + width] != kRowEnd) break;
      rule(at, row + 2, width);
    }
  };
  if (n == 1) {  // the gauges' columns
    each_row(std::integral_constant<int32_t, 1>{});
  } else if (n == 16) {  // tiles
    each_row(std::integral_constant<int32_t, 16>{});
  } else {
    each_row(n);
  }
  const int32_t done = row == stop ? rows : static_cast<int32_t>((row - data) / span);
  data = row;
  return done;
}

// draw_rows from data row k on, each row tested: the rows that leave the canvas
// or the common case. Kept apart so that the common case stays small.
template <class Rule>
[[gnu::noinline]] void draw_rows_tested(const Canvas& c, int32_t top, int32_t left, int32_t rows,
                                        bool flip, int32_t k, const uint8_t* data, const uint8_t* end,
                                        Rule rule) {
  for (; k < rows; ++k) {
    const int32_t row = flip ? top + rows - 1 - k : top + k;
    const bool shown = row >= 0 && row <= c.last_row;
    const int32_t start = c.origin + row * c.stride + left;
    if (const int32_t n = single_run(data, end); n >= 0) {
      if (shown) put_run(c, start, data + 2, n, rule);
      data += n + 3;
    } else if (shown) {
      data = walk_row(data, end, [&](int32_t column, const uint8_t* pixels, int32_t count) {
        put_run(c, start + column, pixels, count, rule);
      });
    } else {
      data = walk_row(data, end, [](int32_t, const uint8_t*, int32_t) {});
    }
  }
}

// Data row k at canvas row top + k (flipped: top + rows - 1 - k) from column
// left; rows outside 0..last_row are read and not drawn.
template <class Rule>
[[gnu::always_inline]] inline void draw_rows(const Canvas& c, int32_t top, int32_t left, int32_t rows,
                                             bool flip, const uint8_t* data, Rule rule) {
  const uint8_t* end = record_end(data);
  int32_t k = 0;
  if (rows > 0 && top >= 0 && top + rows - 1 <= c.last_row) {
    const int32_t first = flip ? top + rows - 1 : top;
    const int32_t start = c.origin + first * c.stride + left;
    k = draw_block(c, start, flip ? -c.stride : c.stride, rows, data, end, rule);
    if (k == rows) return;
  }
  draw_rows_tested(c, top, left, rows, flip, k, data, end, rule);
}

// The rows a sprite centred on (x, y) keeps after the bottom cut, or 0 when
// it draws nothing at all.
inline int32_t centred_rows(const Canvas& c, int16_t x, int16_t y, int16_t w, int16_t h) {
  const int32_t top = y - h / 2;
  int32_t rows = h;
  if (top + rows > c.last_row + 1) rows = c.last_row + 1 - top;
  if (rows <= 0 || top + rows < 0 || x + w / 2 < 0) return 0;
  return rows;
}

// The play-area blitters: h data rows centred on (x, y), w only centring.
// The bottom cut keeps the screen rows above it; a flipped sprite loses the
// same screen rows, so its first data rows are the ones skipped.
template <class Rule>
[[gnu::always_inline]] inline void put_centred(const Canvas& c, int16_t x, int16_t y, int16_t w, int16_t h,
                                               bool flip, const uint8_t* data, Rule rule) {
  const int32_t rows = centred_rows(c, x, y, w, h);
  if (rows == 0) return;
  draw_rows(c, y - h / 2, x - w / 2, flip ? h : rows, flip, data, rule);
}

// The status-area blitters: rows data rows with the top-left corner at (x, y).
template <class Rule>
[[gnu::always_inline]] inline void put_cornered(const Canvas& c, int16_t x, int16_t y, int16_t rows,
                                                const uint8_t* data, Rule rule) {
  int32_t n = rows;
  if (y + n > c.last_row + 1) n = c.last_row + 1 - y;
  if (n < 0 || y + n < 0) return;
  draw_rows(c, y, x, n, false, data, rule);
}

// The displacement blitter: each pixel byte names the background pixel to
// show there, column offset in its high nibble and row offset in its low one.
void put_displaced(const Canvas& c, int16_t x, int16_t y, int16_t w, int16_t h,
                   const uint8_t* data);

}  // namespace qva
