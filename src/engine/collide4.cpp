// The ship against walls that the scroll pushes.
#include <initializer_list>

#include "engine/collide_probe.h"

void Collide4() {
  PlayerDefine& p = Player;
  const int a = p.width / 4, b = p.height / 4;
  const bool wall = p.form == 0 ? AnyWall({{a - 3, 0}, {a - 3, -b}, {a - 3, b}, {a - 3, -2 * b + 6}, {a - 3, 2 * b - 6}},
                                           p.x, p.y)
                                : AnyWall({{2 * a, -b}, {2 * a, b}, {2 * a, 0}}, p.x, p.y);
  if (!wall) return;
  Lose(p.x, ScrollSpeed);
  if (p.x < 20) p.energy = 0;
  for (PlayerShotDefine& s : PlayerShot) {
    if (s.kind == 12) Lose(s.x, ScrollSpeed);
  }
}
