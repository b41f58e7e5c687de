// The program's drawing object, and the engine's way of drawing an object: by
// its centre, with its height minus one as the row count.
#pragma once
#include <cstdint>

#include "qvaclass/packedmode.h"

extern PACKEDMODE GR;

inline void Draw(int x, int y, int w, int h, const uint8_t* sprite) {
  if (sprite) GR.PutSprite(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h - 1), sprite);
}
template <class T>
void Draw(const T& o) {
  Draw(o.x, o.y, o.width, o.height, o.sprite);
}
inline void DrawSilhouette(int x, int y, int w, int h, uint8_t colour, const uint8_t* sprite) {
  if (sprite) {
    GR.PutSpriteSingle(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
                       static_cast<int16_t>(h - 1), colour, sprite);
  }
}
template <class T>
void DrawSilhouette(const T& o, uint8_t colour) {
  DrawSilhouette(o.x, o.y, o.width, o.height, colour, o.sprite);
}
// Drawn only over the empty sky colour.
inline void DrawStencil(int x, int y, int w, int h, const uint8_t* sprite) {
  if (sprite) {
    GR.PutSpriteStencil(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
                        static_cast<int16_t>(h - 1), PACKEDMODE::kEmpty, sprite);
  }
}
// A status-area sprite by its top-left corner.
inline void DrawStatus(int x, int y, int16_t height, const uint8_t* sprite) {
  if (sprite) GR.PutSprite2Window(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(height - 1), sprite);
}
