// The back-tile layer and the scroll speed.
#include "stage5/scroll.h"

#include "engine/world.h"
#include "stage5/layers.h"

void LightStar(BackDefine& s, const uint8_t* rec) {
  const int n = rec[1];
  s.state = 1;
  s.y = rec[0];
  s.number = rec[1];
  s.speed = rec[2];
  s.sprite = StarTable.has(n) ? StarTable.sprite[n] : nullptr;
  s.width = StarTable.has(n) ? StarTable.width[n] : 0;
  s.height = StarTable.has(n) ? StarTable.height[n] : 0;
  s.x = static_cast<int16_t>(s.width / 2 + 320);
}

BackDefine* FreeStar(int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (Star[i].state == 0) return &Star[i];
  }
  return nullptr;
}

void MoveStars() {
  for (BackDefine& s : Star) {
    if (s.state == 0) continue;
    s.x = static_cast<int16_t>(s.x - (Play::kStarsBySpeed ? s.speed : 1));
    if (s.x < -60) s.state = 0;
  }
}

void EaseScrollSpeed() {
  if (ScrollSpeed == 0 || back_scrollx2 % (16 / ScrollSpeed) != 0) return;
  if (ScrollSpeed < ScrollSpeedNew) ++ScrollSpeed;
  else if (ScrollSpeed > ScrollSpeedNew) --ScrollSpeed;
}

void PlaceColumn(int16_t x) {
  for (int r = 0; r < 9; ++r) {
    BackTileDefine* t = nullptr;
    for (BackTileDefine& b : BackTile) {
      if (b.active == 0) {
        t = &b;
        break;
      }
    }
    if (!t) continue;
    const int n = LayerByte(mapback, back_datasize, back_scrollx + r);
    t->active = 1;
    t->x = x;
    t->y = static_cast<int16_t>(136 - 16 * r);
    t->tile = static_cast<int16_t>(n);
    t->sprite = BackTable.has(n) ? BackTable.sprite[n] : nullptr;
    t->width = BackTable.has(n) ? BackTable.width[n] : 0;
    t->height = BackTable.has(n) ? BackTable.height[n] : 0;
  }
}

int16_t BackScroll() {
  if (back_scrollx >= back_datasize || (Play::kBackScrollStopsAtZero && ScrollSpeed == 0)) {
    back_scrollstop = 1;
    ScrollSpeed = 0;
    return 1;
  }
  for (BackTileDefine& t : BackTile) {
    if (t.active == 0) continue;
    t.x = static_cast<int16_t>(t.x - ScrollSpeed);
    if (t.x <= -16) t.active = 0;
  }
  const int32_t c = back_scrollx2++;
  if (c >= 16 / ScrollSpeed - 1) {  // a speed raised past the count steps at once
    back_scrollx2 = 0;
    PlaceColumn(328);
    back_scrollx += 9;
  }
  return 0;
}
