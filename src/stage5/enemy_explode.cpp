// The explosions every dying enemy runs.
#include "engine/effects.h"
#include "engine/spawn.h"
#include "engine/world.h"
#include "stage5/debris.h"
#include "stage5/enemy_math.h"

int16_t EnemyDefine::Explose1() {
  if (explose1 == 0) PlayEffect(Effect::kExplose, x);
  const int16_t f = explose1++;
  sprite = Explosion.sprite[f];
  width = Explosion.width[f];
  height = Explosion.height[f];
  if (f > expframes || explose1 > 10) state = 0;
  return f;
}

namespace {

// One call of a slower explosion, a frame every `calls` calls from entry base:
// its sound on the first call; returns the count before this call.
template <class Table>
int16_t explosion_step(EnemyDefine& e, int16_t& counter, const Table& table, int base, int calls) {
  if (counter == 0) PlayEffect(Effect::kExplose, e.x);
  const int16_t c = counter++;
  const int entry = base + c / calls;
  if (table.has(entry)) {
    e.sprite = table.sprite[entry];
    e.width = table.width[entry];
    e.height = table.height[entry];
  }
  return c;
}

}  // namespace

void EnemyDefine::Explose2(int16_t row, int16_t frame) {
  const int16_t c = explosion_step(*this, explose2, Explosion, 12 * row + frame, 2);
  if (c / 2 > 3) state = 0;
}

void EnemyDefine::Explose3(int16_t row, int16_t frame) {
  const int16_t c = explosion_step(*this, explose3, SpriteTable, 12 * row + frame, 4);
  if (c >= expframes) state = 0;
}

bool ScatterDebris(EnemyDefine& e, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n) {
  const int16_t d0 = e.debris++;
  if (d0 >= 2 * n || e.debris % 2 != 0) return false;
  if (FreeEnemySlot() < 0) return false;
  const auto px = static_cast<int16_t>(x1 + random(static_cast<int16_t>(x2 - x1 + 1)));
  const auto py = static_cast<int16_t>(y1 + random(static_cast<int16_t>(y2 - y1 + 1)));
  PlaceDebris(px, py);
  return true;
}
