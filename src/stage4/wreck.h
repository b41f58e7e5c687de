// The wreck of a mid-sized ship: debris over its box while it drifts with the
// scroll, then its explosion.
#pragma once
#include "stage5/moves_common.h"

inline void DriftingWreck(EnemyDefine& e) {
  ExploseOver(e, 15);
  ScrollWithGround(e);
  if (e.debris > 15) e.Explose1();
}
