// The lightning: bolts drawn straight into the play buffer, and the ship hurt
// by the colours they leave there.
#include <algorithm>
#include <initializer_list>

#include "engine/collide_probe.h"
#include "stage5/enemy_math.h"
#include "stage6/shots.h"

void DrawClippedLine(int x1, int y1, int x2, int y2, uint8_t colour) {
  // The start lies inside; the end is pulled back along the line to the
  // play area's edge.
  float t = 1.0f;
  const auto limit = [&](int from, int to, int lo, int hi) {
    if (to < lo) t = std::min(t, static_cast<float>(lo - from) / static_cast<float>(to - from));
    if (to > hi) t = std::min(t, static_cast<float>(hi - from) / static_cast<float>(to - from));
  };
  limit(x1, x2, 0, 319);
  limit(y1, y2, 0, 143);
  const auto ex = static_cast<int16_t>(x1 + static_cast<int>(static_cast<float>(x2 - x1) * t));
  const auto ey = static_cast<int16_t>(y1 + static_cast<int>(static_cast<float>(y2 - y1) * t));
  BoltLine(static_cast<int16_t>(x1), static_cast<int16_t>(y1), ex, ey, colour);
}

namespace {

bool on_bolt(int x, int y) { return Point(static_cast<int16_t>(x), static_cast<int16_t>(y), kLightningLo, kLightningHi); }

bool any_on_bolt(std::initializer_list<Offset> points) {
  for (Offset o : points) {
    if (on_bolt(Player.x + o.dx, Player.y + o.dy)) return true;
  }
  return false;
}

}  // namespace

void CollideLightning() {
  const PlayerDefine& p = Player;
  const int w = p.width, h = p.height;
  bool hit = false;
  if (p.form == 0) {
    hit = any_on_bolt({{0, 0}, {0, -h / 2}, {0, -h / 3}, {0, -h / 4}});
    if (!hit && p.y + h / 2 < 144) hit = any_on_bolt({{0, h / 2}, {0, h / 3}, {0, h / 4}});
  } else {
    hit = any_on_bolt({{0, 0}, {w / 2, 0}, {-w / 2, 0}, {w / 3, 0}, {-w / 3, 0}, {w / 4, 0}, {-w / 4, 0}});
  }
  if (!hit) return;
  Lose(Player.energy, 10);
  for (int16_t* gauge : {&Player.part1, &Player.part2, &Player.part3}) Lose(*gauge, random(3));
}
