// Picking up items.
#include <algorithm>

#include "engine/collide_probe.h"

void Collide8() {
  PlayerDefine& p = Player;
  for (ItemDefine& it : Item) {
    if (it.state != 1 || !Overlap(BoxOf(it), BoxOf(p))) continue;
    it.state = 0;
    ShowMessage(static_cast<int16_t>(it.kind + 4));
    switch (it.kind) {
      case 0: p.part1 = p.part2 = p.part3 = 22; break;
      case 1: p.energy = p.energy > 104 ? 130 : static_cast<int16_t>(p.energy + 25); break;
      case 2: p.psychoenergy = static_cast<int16_t>(std::min(130, p.psychoenergy + p.psychoenergy * 5 / 10)); break;
      case 3: p.armlevel = static_cast<int16_t>(std::min(2, p.armlevel + 1)); break;
      case 4: p.shotlevel = static_cast<int16_t>(std::min(2, p.shotlevel + 1)); break;
      default: break;
    }
  }
}
