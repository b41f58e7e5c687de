// The explosions and the death of stage 3's enemies. Each explosion counts in
// its own counter; its sound plays once per enemy.
#include "engine/collide.h"
#include "engine/score.h"
#include "stage3/enemies.h"
#include "stage5/enemy_math.h"

namespace {

template <class Table>
void show(EnemyDefine& e, const Table& table, int entry) {
  if (!table.has(entry)) return;
  e.sprite = table.sprite[entry];
  e.width = table.width[entry];
  e.height = table.height[entry];
}

void sound_once(EnemyDefine& e) {
  if (e.soundflag != 0) return;
  PlayEnemySound(Effect::kExplose, e.x);
  e.soundflag = 1;
}

constexpr int R = Tables::kRowLength;

}  // namespace

void EnemyDefine::Explose1() {
  sound_once(*this);
  const int16_t f = exp1++;
  show(*this, Explosion, f);
  if (f > expframes || exp1 > 10) {
    state = 0;
    x = I16(-Explosion.width[expframes]);
  }
}

void EnemyDefine::Explose2(int16_t row, int16_t frame) {
  sound_once(*this);
  const int16_t c = exp2++;
  show(*this, Explosion, R * row + frame + c / 2);
  if (c / 2 > 3) state = 0;
}

void EnemyDefine::Explose3(int16_t row, int16_t frame) {
  sound_once(*this);
  const int16_t c = exp3++;
  show(*this, SpriteTable, R * row + frame + c / 4);
  if (c >= expframes) state = 0;
}

void EnemyDefine::ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n) {
  const int16_t d0 = debris++;
  if (d0 >= 2 * n || debris % 2 != 0) return;
  for (EnemyDefine& e : Enemy) {
    if (e.state != 0) continue;
    e.x = I16(x1 + random(I16(x2 - x1 + 1)));
    e.y = I16(y1 + random(I16(y2 - y1 + 1)));
    e.state = 4;
    e.kind = 2;
    show(e, Explosion, 0);
    e.Init();
    e.exp1 = e.exp2 = e.exp3 = 0;
    e.flip = 0;
    PlayEnemySound(Effect::kExploseBig, x);
    return;
  }
}

void EnemyDie(int16_t i) {
  EnemyDefine& e = Enemy[i];
  if (e.hitpoint > 0) return;
  // An arm's segment cannot be shot away: it dies with its mount or the body.
  if (e.kind == 11 || e.kind == 12) {
    e.hitpoint = 0;
    return;
  }
  e.state = 4;
  e.exp1 = e.exp2 = e.exp3 = 0;
  e.w1 = e.w2 = e.w3 = e.w4 = 0;
  AddScore(e.score);
}
