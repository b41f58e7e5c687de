#include "engine/object_pass.h"

#include "engine/world.h"

void PutEnemy(EnemyDefine& e) {
  if (e.hitpoint != e.oldhitpoint) {
    e.Put(1);
    e.oldhitpoint = e.hitpoint;
  } else {
    e.Put(0);
  }
}

void SpriteEnemy() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == 1) PutEnemy(e);
  }
}

void SpriteEnemy2() {
  for (EnemyDefine& e : Enemy) {
    if (e.state != 0 && e.state != 1) PutEnemy(e);
  }
}

void EnemySpecial() {}
