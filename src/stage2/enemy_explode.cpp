// The explosions and the death of stage 2's enemies. Every explosion counts
// its frames in w1; the per-frame resets free the enemy at its last frame.
#include "engine/collide.h"
#include "engine/effects.h"
#include "engine/score.h"
#include "engine/spawn.h"
#include "stage2/enemies.h"
#include "stage4/parts.h"
#include "stage5/enemy_math.h"

int16_t exploseflag = 0;

namespace {

template <class Table>
void show(EnemyDefine& e, const Table& table, int entry) {
  const bool there = table.has(entry);
  e.sprite = there ? table.sprite[entry] : nullptr;
  e.width = there ? table.width[entry] : 0;
  e.height = there ? table.height[entry] : 0;
}

constexpr int R = Tables::kRowLength;

}  // namespace

void EnemyDefine::Explose1() {
  // At most one small explosion sound starts in a frame; each explosion
  // still pans the card to its own column.
  if (w1 == 0 && voiceon == 1) {
    PanEffects(x);
    if (exploseflag == 0) {
      PlayUnpanned(Effect::kExplose);
      exploseflag = 1;
    }
  }
  show(*this, Explosion, w1);
  ++w1;
}

void EnemyDefine::Explose2(int16_t row, int16_t frame) {
  if (w1 == 0) PlayEffect(Effect::kExplose, x);
  show(*this, Explosion, R * row + frame + w1 / 2);
  ++w1;
}

void EnemyDefine::Explose3(int16_t row, int16_t frame) {
  if (w1 == 0) PlayEffect(Effect::kExplose, x);
  show(*this, SpriteTable, R * row + frame + w1 / 4);
  ++w1;
}

void EnemyDefine::ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n) {
  const int16_t c = debris++;
  if (c >= 2 * n || debris % 2 != 0) return;
  const auto px = I16(x1 + random(I16(x2 - x1 + 1)));
  const auto py = I16(y1 + random(I16(y2 - y1 + 1)));
  if (PlaceDebris(px, py)) PlayEffect(Effect::kExploseBig, x);
}

void EnemyDie(int16_t i) {
  EnemyDefine& e = Enemy[i];
  if (e.hitpoint > 0) return;
  e.state = 4;
  // A part already dying is not scored twice.
  if (e.kind == 14) KillLinkedParts({e.w1, e.w2, e.w3}, {15, 16, 17});
  e.w1 = e.w2 = e.w4 = 0;
  AddScore(e.score);
}
