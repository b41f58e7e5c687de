// Rules every enemy behaviour shares: the ground scroll, the bounds, the
// standard death, frames and the probes of the play buffer.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/collide.h"
#include "engine/world.h"

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

inline void ScrollWithGround(EnemyDefine& e) { e.x = I16(e.x - ScrollSpeed); }

// Alive enemies are freed once they have left this box.
inline bool OutsideStandardBounds(const EnemyDefine& e) {
  return e.x < -e.width || e.x > e.width + 320 || e.y < -e.height || e.y > e.height + 144;
}
inline void FreeOutsideStandardBounds(EnemyDefine& e) {
  if (OutsideStandardBounds(e)) e.state = 0;
}

// The wreck moves with the ground while its explosion runs.
inline void StandardDeath(EnemyDefine& e) {
  ScrollWithGround(e);
  e.Explose1();
}

// A frame of the kind's row; the size stays that of the first frame.
inline void ShowFrame(EnemyDefine& e, int entry) { e.sprite = SpriteTable.sprite[entry]; }
// A frame that brings its own size.
inline void ShowSizedFrame(EnemyDefine& e, int entry) {
  e.sprite = SpriteTable.sprite[entry];
  e.width = SpriteTable.width[entry];
  e.height = SpriteTable.height[entry];
}

inline bool Terrain(int x, int y) { return Point(I16(x), I16(y), kWallLo, kWallHi) != 0; }
inline bool AnyTerrain(int x, const int (&ys)[4]) {
  for (int y : ys) {
    if (Terrain(x, y)) return true;
  }
  return false;
}
// The four probes of a horizontal edge at row y, both ends and the quarters,
// against a colour band.
inline bool EdgeShows(const EnemyDefine& e, int y, int16_t lo, int16_t hi) {
  for (int x : {e.x - e.width / 2, e.x - e.width / 4, e.x + e.width / 4, e.x + e.width / 2}) {
    if (Point(I16(x), I16(y), lo, hi)) return true;
  }
  return false;
}
inline bool EdgeTerrain(const EnemyDefine& e, int y) { return EdgeShows(e, y, kWallLo, kWallHi); }

// The big wrecks' debris: three boxes across the enemy, n pieces in all.
inline void ExploseAcross(EnemyDefine& e, int16_t n) {
  const int16_t top = I16(e.y - e.height / 2), bottom = I16(e.y + e.height / 2);
  e.ExploseN(I16(e.x - e.width / 2), top, I16(e.x - e.width / 6), bottom, n);
  e.ExploseN(I16(e.x - e.width / 6), top, I16(e.x + e.width / 6), bottom, n);
  e.ExploseN(I16(e.x - e.width / 6), top, I16(e.x + e.width / 2), bottom, n);
}
// Debris over the enemy's own box.
inline void ExploseOver(EnemyDefine& e, int16_t n) {
  e.ExploseN(I16(e.x - e.width / 2), I16(e.y - e.height / 2), I16(e.x + e.width / 2), I16(e.y + e.height / 2), n);
}

// The slot an owner word names, or nullptr when the word names no slot.
inline EnemyDefine* SlotOf(int16_t slot) { return slot >= 0 && slot < kEnemyCount ? &Enemy[slot] : nullptr; }
