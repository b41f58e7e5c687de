// Where the picture goes in the window: 4:3, scaled by a whole number.
#pragma once

namespace frontend {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The largest whole multiple of 320x240 that fits an output of that size,
// centred; an output smaller than 320x240 gets the largest 4:3 area it holds.
Rect picture_rect(int out_w, int out_h);

}  // namespace frontend
