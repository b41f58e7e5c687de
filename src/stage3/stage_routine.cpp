// Stage 3's per-frame stage routine.
#include "engine/world.h"
#include "stage3/enemies.h"
#include "stage3/script.h"
#include "stage5/scroll.h"

void Stage2() {
  if (back_scrollstop == 0) BackScroll();
  if (ScrollSpeed == 0 && bossarena == 0) LoadBoss1();
  // While enemy_scrollstop is set the script stands still and ended stays 0, so enemies keep
  // moving; they miss only the frame in which the script ends.
  const int16_t ended = enemy_scrollstop == 0 ? SelectEnemy() : 0;
  if (ended == 0) MoveEnemies();
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) s.Move(Player);
  }
  for (ItemDefine& it : Item) {
    if (it.state == 1) it.Move();
  }
}
