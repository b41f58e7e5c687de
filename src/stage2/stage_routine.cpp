// Stage 2's per-frame stage routine and the resets before it.
#include "engine/world.h"
#include "stage2/script.h"
#include "stage5/scroll.h"

// Advances the layers, the enemy script, enemies, shots and items once a frame, each layer until
// its stop flag is set. Enemies skip the one frame in which the script ends.
void Stage2() {
  if (back_scrollstop == 0) BackScroll();
  if (scrollstop == 0) StarScroll();
  const int16_t ended = enemy_scrollstop == 0 ? SelectEnemy() : 0;
  if (ended == 0) MoveEnemies();
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) s.Move(Player);
  }
  for (ItemDefine& it : Item) {
    if (it.state == 1) it.Move();
  }
}

void RestoreBack() {
  for (EnemyDefine& e : Enemy) {
    if ((e.state == 2 && e.hittimer == 0) || (e.state == 4 && e.w1 >= e.expframes)) e.state = 0;
  }
  for (int i = 0; i < 10; ++i) {
    if (PlayerShot[i].state == 4) PlayerShot[i].state = 0;
  }
  for (EnemyDefine& e : Enemy) {
    // A hit timer started at 1 runs for four calls before it returns to 0.
    if (e.state == 0 || e.hittimer == 0) continue;
    if (e.hittimer++ > 3) e.hittimer = 0;
  }
}
