// Pictures as the window takes them, and their scaling to the window's size.
#pragma once
#include <cstdint>
#include <vector>

namespace frontend {

// A picture as 0x00RRGGBB pixels, row after row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> data;
};

// The row (or column) of a picture n high that output row y of h shows: the
// one under the row's centre.
int source_row(int y, int h, int n);

// p scaled to w x h, each pixel the one of p under its centre, into out (pitch
// bytes from one row to the next). A row of p is scaled once for all the rows
// it covers. With rows, only the output rows that show a row of p marked there.
void scale_nearest(const Pixels& p, uint32_t* out, int pitch, int w, int h,
                   const std::vector<bool>* rows = nullptr);

}  // namespace frontend
