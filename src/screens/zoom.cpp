#include "screens/zoom.h"

#include "qvaclass/blit.h"

namespace {
constexpr int32_t kPitch = 400;
constexpr int32_t kOrigin = 40;  // play column 0
}  // namespace

// A skip and each pixel move the column position by d hundredths, so a pixel
// at unscaled column c of its row stands at row_start + c * d.
void PutZoomSprite(uint8_t* back, int16_t x, int16_t y, int16_t w, int16_t h, const uint8_t* sprite,
                   int16_t d) {
  int32_t row_pos = (y - h * d / 200) * 100;
  const int32_t row_start = (x - w * d / 200) * 100;
  const uint8_t* end = qva::record_end(sprite);
  for (int16_t k = 0; k < h; ++k) {
    const int32_t line = row_pos / 100 * kPitch + kOrigin;
    sprite = qva::walk_row(sprite, end, [&](int32_t column, const uint8_t* pixels, int32_t n) {
      for (int32_t i = 0; i < n; ++i) {
        const int32_t at = line + (row_start + (column + i) * d) / 100;
        if (at >= 0 && at < kZoomBufferBytes) back[at] = pixels[i];
      }
    });
    row_pos += d;
  }
}
