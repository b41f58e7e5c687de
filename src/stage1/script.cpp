// Stage 1's enemy script: placements by the new sprite's own size, the boss's
// arrival, and the per-frame stage routine.
#include "engine/audio.h"
#include "engine/world.h"
#include "stage1/files.h"
#include "stage1/setup.h"
#include "stage5/layers.h"
#include "stage5/scroll.h"

namespace {

constexpr int kRows = 26;

// entry names the edge: 1 top, 2 right, 3 bottom, 4 left, with c as the position along it. The
// enemy starts just outside by half its size, so Show must come first: width 32 gives x = 336 on
// the right and -16 on the left.
void place(EnemyDefine& e, uint8_t entry, int16_t c) {
  const int16_t w = e.width, h = e.height;
  switch (entry) {
    case 1:
      e.x = c;
      e.y = static_cast<int16_t>(-h / 2);
      break;
    case 2:
      e.x = static_cast<int16_t>(w / 2 + 320);
      e.y = c;
      break;
    case 3:
      e.x = c;
      e.y = static_cast<int16_t>(h / 2 + 144);
      break;
    default:
      e.x = static_cast<int16_t>(-w / 2);
      e.y = c;
      break;
  }
}

// Places the record at enemy_scrollx; false when no slot is free for it.
bool take_record() {
  const uint8_t* rec = mapenemy + enemy_scrollx;
  const uint8_t entry = rec[0], kind = rec[2];
  // A record that cannot be used counts as taken, because false would make the script stay on it
  // forever.
  if (entry == 0 || entry >= 5 || kind >= kRows) return true;
  int16_t slot = -1;
  for (int16_t i = 0; i < kEnemyCount && slot < 0; ++i) {
    if (Enemy[i].state == 0) slot = i;
  }
  if (slot < 0) return false;
  EnemyDefine& e = Enemy[slot];
  e.kind = kind;
  // This turns every enemy in state 1 to dying, so it must run before the boss's own slot gets
  // state 1 below.
  if (kind == 20) LoadBoss1();
  e.state = 1;
  e.Show(kind, 0);
  place(e, entry, rec[1]);
  if (kind == 20) {
    // The boss ignores the place given by its record and starts above the play area.
    e.x = 250;
    e.y = -150;
    StartBossMusic();
  }
  // Init comes after the placing because some kinds choose their direction from x and y.
  e.Init();
  if (kind >= 4 && kind <= 8) {
    e.vx = ScrollSpeed;
    e.vy = 0;
  }
  return true;
}

void move_enemies() {
  // These carry the boss's place and state to kind 21 within one pass. They start at 0 each frame,
  // so only slots after the boss's receive them.
  int16_t bx = 0, by = 0, bstate = 0;
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 0) continue;
    switch (e.kind) {
      case 0: e.MoveStage1_1(); break;
      case 1: e.MoveStage1_2(); break;
      case 2: e.MoveStage1_3(); break;
      case 3: e.MoveStage1_4(); break;
      case 4:
      case 5:
      case 6:
      case 7:
      case 8: e.MoveStage1_5(); break;
      case 9: e.MoveStage1_10(); break;
      case 10: e.MoveStage1_11(); break;
      case 11: e.MoveStage1_12(); break;
      case 12: e.MoveStage1_13(); break;
      case 14: e.MoveStage1_15(i); break;
      case 15: e.MoveStage1_16(); break;
      case 16: e.MoveStage1_17(); break;
      case 17: e.MoveStage1_18(); break;
      case 18: e.MoveStage1_19(); break;
      case 20:
        e.MoveStage1_Boss();
        bx = e.x;
        by = e.y;
        bstate = e.state;
        break;
      case 21: e.MoveStage1_Boss2(bx, by, bstate, i); break;
      case 23: e.MoveStage1_24(); break;
      case 24: e.MoveStage1_25(); break;
      case 25: e.MoveStage1_26(); break;
      default:
        // Kinds without a mover still explode and are freed when they die.
        if (e.state == 4) {
          e.x = static_cast<int16_t>(e.x - ScrollSpeed);
          e.Explose1();
        }
        break;
    }
  }
}

}  // namespace

void LoadBoss1() {
  for (int i = 0; i < kEnemyCount; ++i) {
    // EnemyDie is not called, so these deaths bring no score and w1 keeps the mover's value, which
    // may lie past the explosion's last frame.
    if (Enemy[i].state == 1) Enemy[i].state = 4;
  }
  if (!kSecondBuild) LoadBossSprites();
}

int16_t SelectEnemy() {
  if (enemy_scrollx >= enemy_datasize) {
    enemy_scrollstop = 1;
    return 1;
  }
  // A standing scroll counts as speed 2, which also keeps the division below from being by 0.
  const int c = ScrollSpeed != 0 ? ScrollSpeed : 2;
  // The script advances once for every 8 columns of scrolling: speed 2 gives every 4th call, speed
  // 4 every 2nd.
  if (enemy_scrollx2++ <= 8 / c - 2) return 0;
  enemy_scrollx2 = 0;
  for (int turn = 0; turn < 4 && enemy_scrollx + 3 <= enemy_datasize; ++turn) {
    // Up to four records of 3 bytes are taken in one step. When no slot is free the offset stays,
    // so the record is tried again instead of being lost.
    if (take_record()) enemy_scrollx += 3;
  }
  return 0;
}

void Stage2() {
  if (back_scrollstop == 0) BackScroll();
  if (scrollstop == 0) StarScroll();
  // In the frame the script ends no enemy moves; shots and items still do.
  if (enemy_scrollstop != 0 || SelectEnemy() == 0) move_enemies();
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) s.Move(Player);
  }
  for (ItemDefine& it : Item) {
    if (it.state == 1) it.Move();
  }
}

void RestoreBack() {
  for (int i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    // A dying enemy gives up its slot when its explosion has run through expframes; one in state 2
    // does so when its hit timer is back at 0.
    if ((e.state == 2 && e.hittimer == 0) || (e.state == 4 && e.w1 >= e.expframes)) e.state = 0;
  }
  for (int i = 0; i < 10; ++i) {
    if (PlayerShot[i].state == 4) PlayerShot[i].state = 0;
  }
  for (int i = 0; i < kEnemyCount; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state == 0 || e.hittimer == 0) continue;
    // A timer started at 1 goes 2, 3, 4 and then 0. The freeing loop has already run in this call,
    // so an enemy in state 2 leaves at the next one.
    if (e.hittimer++ > 3) e.hittimer = 0;
  }
}
