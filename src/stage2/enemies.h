// Stage 2's enemy module: spawning, the explosion sound's frame flag and the
// conventions its behaviours share.
#pragma once
#include <cstdint>

#include "engine/world.h"
#include "stage5/moves_common.h"

// 1 once a small explosion sound has started in this frame.
extern int16_t exploseflag;

// The first free slot gets the kind at (x, y) and its start values; -1 when
// every slot is taken. The caller sets the sprite.
int16_t _SetEnemy(int16_t x, int16_t y, int16_t kind);

// Frame f of sprite row r, with its size.
inline void ShowRow(EnemyDefine& e, int r, int f) { ShowSizedFrame(e, Tables::kRowLength * r + f); }

// Terrain at a point, or at any point of the centre and the four quarter
// points of the body.
inline bool TerrainAt(int x, int y) { return Terrain(x, y); }
inline bool BodyInTerrain(const EnemyDefine& e) {
  const int qw = e.width / 4, qh = e.height / 4;
  return TerrainAt(e.x, e.y) || TerrainAt(e.x - qw, e.y - qh) || TerrainAt(e.x + qw, e.y - qh) ||
         TerrainAt(e.x - qw, e.y + qh) || TerrainAt(e.x + qw, e.y + qh);
}

inline void LeaveLeft(EnemyDefine& e) {
  if (e.x < -e.width) e.state = 0;
}

// The big death: scrolling, debris over the sprite's rectangle, and the small
// explosion once w2 has passed 7.
inline void DiesBig(EnemyDefine& e, int16_t n, bool scrolls = true) {
  if (scrolls) ScrollWithGround(e);
  e.ExploseN(I16(e.x - e.width / 2), I16(e.y - e.height / 2), I16(e.x + e.width / 2), I16(e.y + e.height / 2), n);
  if (e.w2++ > 7) e.Explose1();
}

// Every n frames by counter c: true once c's old value exceeds n - 2.
inline bool Every(int16_t& c, int n) {
  if (c++ > n - 2) {
    c = 0;
    return true;
  }
  return false;
}
