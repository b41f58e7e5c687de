// Boxes of objects: centre plus and minus half the sprite's size (halves
// truncating), with strict and inclusive overlap tests.
#pragma once
#include <cstdint>

struct Box {
  int l, t, r, b;
};

inline Box BoxOf(int x, int y, int w, int h) { return {x - w / 2, y - h / 2, x + w / 2, y + h / 2}; }
template <class T>
Box BoxOf(const T& o) {
  return BoxOf(o.x, o.y, o.width, o.height);
}

inline bool Overlap(const Box& a, const Box& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }
inline bool Touch(const Box& a, const Box& b) { return a.l <= b.r && b.l <= a.r && a.t <= b.b && b.t <= a.b; }
inline bool Contains(const Box& a, int x, int y) { return x >= a.l && x <= a.r && y >= a.t && y <= a.b; }
