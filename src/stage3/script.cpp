// Stage 3's enemy script: four records a read, single enemies and whole
// formations placed at their side of the screen; the field's clearing when the
// scroll stops.
#include "engine/audio.h"
#include "stage3/enemies.h"
#include "stage3/script.h"
#include "stage5/layers.h"

// Feeds the stage from mapenemy, a list of three-byte records: side, coordinate, kind. SelectEnemy
// counts calls and reads a few records at a time, handing kind 0 to AppearShipEnemy and the other
// accepted kinds to AppearEnemy; both move enemy_scrollx past the record they have used.
// MoveEnemies then steps every occupied slot by its kind.
uint8_t bossarena = 0;

namespace {

constexpr uint8_t kMarker = 30;
constexpr uint8_t kLastKind = 23;
constexpr uint8_t kBoss = 20;

// Must come before place and Init, which both use the picture's size.
void take_frame(EnemyDefine& e, int16_t kind) {
  e.kind = kind;
  e.state = 1;
  ShowSized(e, Tables::kRowLength * PatternAddressNumber[kind]);
}

// The entry point by side; a formation from below enters at the coordinate
// itself.
void place(EnemyDefine& e, uint8_t side, int16_t c, bool formation) {
  switch (side) {
    case 1: e.x = I16(c + 32); e.y = I16(-e.height / 2); break;
    case 2: e.x = I16(e.width + 320); e.y = c; break;
    case 3: e.x = I16(formation ? c : c + 32); e.y = I16(e.height / 2 + 144); break;
    default: e.x = I16(-e.width); e.y = c; break;
  }
}

int16_t free_slot() {
  for (int16_t i = 0; i < kEnemyCount; ++i) {
    if (Enemy[i].state == 0) return i;
  }
  return kEnemyCount;
}

}  // namespace

// On false nothing has changed, enemy_scrollx included, so the same record can be tried again.
bool AppearEnemy(uint8_t side, uint8_t coord, uint8_t kind) {
  const int16_t slot = free_slot();
  if (slot == kEnemyCount) return false;
  EnemyDefine& e = Enemy[slot];
  take_frame(e, kind);
  e.ownslot = slot;
  place(e, side, coord, false);
  e.Init();
  if (kind == kBoss) StartBossMusic();
  enemy_scrollx += 3;
  return true;
}

// Two passes, because each member carries the full list of slots and Init reads the formation
// bytes. With fewer than eight free slots the formation is shorter and the rest stay kNoMember;
// the record is used up even when no slot was free.
void AppearShipEnemy(uint8_t side, uint8_t coord, uint8_t kind) {
  uint8_t list[8] = {kNoMember, kNoMember, kNoMember, kNoMember, kNoMember, kNoMember, kNoMember, kNoMember};
  int n = 0;
  for (int16_t i = 0; i < kEnemyCount && n < 8; ++i) {
    EnemyDefine& e = Enemy[i];
    if (e.state != 0) continue;
    take_frame(e, kind);
    list[n++] = static_cast<uint8_t>(i);
    e.ownslot = i;
    place(e, side, coord, true);
  }
  enemy_scrollx += 3;
  for (int k = 0; k < n; ++k) {
    EnemyDefine& e = Enemy[list[k]];
    for (int j = 0; j < 8; ++j) e.formation[j] = list[j];
    e.formation[kMemberIndex] = static_cast<uint8_t>(k);
    e.formation[kFormationNumber] = list[0];
    // Direction 0 is no movement, so a member waits at the entry point until the one ahead has
    // passed on its first real heading.
    for (int j = 0; j < kHistoryLength; ++j) e.formation[kHistory + j] = 0;
    e.Init();
  }
}

int16_t SelectEnemy() {
  if (enemy_scrollx >= enemy_datasize) {
    enemy_scrollstop = 1;
    return 1;
  }
  const int16_t s = ScrollSpeed != 0 ? ScrollSpeed : 2;
  // A count at or past its target reads, so a faster speed never stalls it.
  if (enemy_scrollx2++ < 8 / s - 1) return 0;
  enemy_scrollx2 = 0;
  for (int i = 0; i < 4; ++i) {
    // Only whole records are read.
    if (enemy_scrollx + 3 > enemy_datasize) {
      // Skips an incomplete tail, so that the next call sees the end and stops the scroll.
      enemy_scrollx = enemy_datasize;
      break;
    }
    const uint8_t side = mapenemy[enemy_scrollx], coord = mapenemy[enemy_scrollx + 1],
                  kind = mapenemy[enemy_scrollx + 2];
    if (side < 1 || side > 4 || kind == kMarker || kind > kLastKind) {
      enemy_scrollx += 3;
    } else if (kind == 0) {
      AppearShipEnemy(side, coord, kind);
    } else if (!AppearEnemy(side, coord, kind)) {
      break;  // no slot: the record waits for the next read
    }
  }
  return 0;
}

void LoadBoss1() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == 1 && e.kind <= 10) e.state = 4;
  }
  bossarena = 1;
}

void MoveEnemies() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == 0) continue;
    switch (e.kind) {
      case 0:
        // A living member takes four steps a frame, ending early if one frees its slot; a dying
        // one takes a single step, so its explosion is not sped up.
        for (int k = 0; k < (e.state != 4 ? 4 : 1) && e.state != 0; ++k) e.MoveStage1_1();
        break;
      case 1: e.MoveStage1_2(); break;
      case 2: e.MoveStage1_3(); break;
      case 3: e.MoveStage1_4(); break;
      case 4: e.MoveStage1_5(); break;
      case 5: e.MoveStage1_6(); break;
      case 6: e.MoveStage1_7(); break;
      case 7: e.MoveStage1_8(); break;
      case 8: e.MoveStage1_9(); break;
      case 9: e.MoveStage1_10(); break;
      case 10: e.MoveStage1_11(); break;
      case 11: e.MoveStage1_12(); break;
      case 12: e.MoveStage1_13(); break;
      case 13: e.MoveStage1_14(); break;
      case 14: e.MoveStage1_15(); break;
      case 20: e.MoveStage1_Boss(); break;
      case 21: e.MoveStage1_Boss2(); break;
      case 22: e.MoveStage1_Boss3(); break;
      default: break;
    }
  }
}
