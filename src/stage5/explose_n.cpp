#include "engine/effects.h"
#include "stage5/debris.h"

void EnemyDefine::ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n) {
  if (ScatterDebris(*this, x1, y1, x2, y2, n)) PlayEffect(Effect::kExploseBig, x);
}
