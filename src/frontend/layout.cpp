#include "layout.h"

#include <algorithm>

namespace frontend {

Rect picture_rect(int out_w, int out_h) {
  Rect r;
  const int n = std::min(out_w / 320, out_h / 240);
  if (n > 0) {
    r.w = 320 * n;
    r.h = 240 * n;
  } else if (out_w * 3 > out_h * 4) {
    r.h = out_h;
    r.w = out_h * 4 / 3;
  } else {
    r.w = out_w;
    r.h = out_w * 3 / 4;
  }
  r.x = (out_w - r.w) / 2;
  r.y = (out_h - r.h) / 2;
  return r;
}

}  // namespace frontend
