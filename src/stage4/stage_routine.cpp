// Stage 4's per-frame stage routine: the back tiles and stars while they
// scroll, the script, then every enemy's behaviour by kind, the enemy shots
// and the items.
#include "engine/world.h"
#include "stage5/behaviours.h"
#include "stage5/script.h"
#include "stage5/scroll.h"

void Stage2() {
  if (back_scrollstop == 0) BackScroll();
  if (scrollstop == 0) StarScroll();
  int16_t r = 0;
  if (enemy_scrollstop == 0) r = SelectEnemy();
  if (r == 0) {
    for (EnemyDefine& e : Enemy) {
      if (e.state != 0 && e.kind <= 23) MoveEnemy(e);
    }
  }
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) s.Move(Player);
  }
  for (ItemDefine& i : Item) {
    if (i.state == 1) i.Move();
  }
}
