#include "stage5/script.h"

#include "engine/audio.h"
#include "engine/world.h"
#include "stage5/appear.h"
#include "stage5/behaviours.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

namespace {

constexpr int16_t kSpeeds[4] = {1, 2, 4, 8};

}  // namespace

void AppearShipEnemy() {
  const int16_t h = SpriteTable.height[0];
  EnemyDefine* e = nullptr;
  if (Appear({static_cast<int16_t>((-h) / 2), 420, static_cast<int16_t>(h / 2 + 144), -100}, &e)) {
    e->width = static_cast<int16_t>(e->width * 3);
  }
}

void AppearBossEnemy() {
  const int16_t w = SpriteTable.width[12 * PatternAddressNumber[20]];
  if (Appear({-140, static_cast<int16_t>(w + 320), 284, static_cast<int16_t>(-w)})) StartBossMusic();
}

void ControlScrollSpeed() {
  ScrollSpeedNew = kSpeeds[mapenemy[enemy_scrollx + 2] - 25];
  enemy_scrollx += 3;
}

int16_t SelectEnemy() {
  if (enemy_scrollx >= enemy_datasize) {
    enemy_scrollstop = 1;
    return 1;
  }
  const int16_t s = ScrollSpeed != 0 ? ScrollSpeed : 2;
  const int32_t c = enemy_scrollx2++;
  if (c < 8 / s - 1) return 0;
  enemy_scrollx2 = 0;
  for (int i = 0; i < 4 && enemy_scrollx + 3 <= enemy_datasize; ++i) {
    const uint8_t* rec = mapenemy + enemy_scrollx;
    const uint8_t kind = rec[2];
    if (rec[0] == 0 || rec[0] >= 5 || (kind >= 22 && kind != 25 && kind != 26 && kind != 27 && kind != 28)) {
      // Passed over: no-op entries (the restart marker among them) and kinds
      // without a sprite row.
      enemy_scrollx += 3;
    } else if (kind == 0) {
      AppearShipEnemy();
    } else if (kind == 20) {
      AppearBossEnemy();
    } else if (kind >= 25) {
      ControlScrollSpeed();
    } else {
      AppearEnemy();
    }
  }
  return 0;
}

void Stage2() {
  EaseScrollSpeed();
  if (back_scrollstop == 0) BackScroll();
  if (ScrollSpeed != 0) StarScroll();
  int16_t r = 0;
  if (enemy_scrollstop == 0) r = SelectEnemy();
  if (r == 0) {
    for (EnemyDefine& e : Enemy) {
      if (e.state != 0) MoveEnemy(e);
    }
  }
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) s.Move(Player);
  }
  for (ItemDefine& i : Item) {
    if (i.state == 1) i.Move();
  }
}
