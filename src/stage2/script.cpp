// Stage 2's enemy script: four records a read, each placed at its side of
// the screen by its new sprite's size.
#include "engine/audio.h"
#include "engine/world.h"
#include "stage2/script.h"
#include "stage5/layers.h"

namespace {

// Streams three-byte records of side, coordinate and kind from the enemy map into free enemy
// slots, then runs the routine of every occupied slot. The set-up places the first four records
// directly; in play a frame counter paces the reads, so that speeds 2 and 4 both take four records
// per 8 units of scroll. The shared cursor enemy_scrollx moves only past a record that was placed
// or skipped, so a full pool delays the script instead of losing enemies.
constexpr uint8_t kMarker = 30;
constexpr uint8_t kLastKind = 25;
constexpr uint8_t kFortress = 14, kCore = 20;

uint8_t byte_at(int32_t at) { return LayerByte(mapenemy, enemy_datasize, at); }

// Positions are sprite centres, so half the size puts the enemy just outside its edge of the 320
// by 144 field: one 32 wide from side 2 gets x = 336, its left edge at 320. Width and height must
// be set before the call.
void place(EnemyDefine& e, uint8_t side, int16_t c) {
  switch (side) {
    case 1: e.x = c; e.y = static_cast<int16_t>(-e.height / 2); break;
    case 2: e.x = static_cast<int16_t>(e.width / 2 + 320); e.y = c; break;
    case 3: e.x = c; e.y = static_cast<int16_t>(e.height / 2 + 144); break;
    default: e.x = static_cast<int16_t>(-e.width / 2); e.y = c; break;
  }
}

// The record at enemy_scrollx; false when it found no free slot and stays.
bool take_record(bool with_music) {
  const uint8_t side = byte_at(enemy_scrollx), coord = byte_at(enemy_scrollx + 1), kind = byte_at(enemy_scrollx + 2);
  // The upper limit on kind also keeps the PatternAddressNumber lookup inside its 26 entries. A
  // skipped record still uses up one of the read's four turns.
  if (side < 1 || side > 4 || kind == kMarker || kind > kLastKind) {
    enemy_scrollx += 3;
    return true;
  }
  int16_t slot = -1;
  for (int16_t i = 0; i < kEnemyCount && slot < 0; ++i) {
    if (Enemy[i].state == 0) slot = i;
  }
  if (slot < 0) return false;
  EnemyDefine& e = Enemy[slot];
  // Kind 13 maps to row 5, so its entry picture is 17 * 5 = 85.
  const int entry = Tables::kRowLength * PatternAddressNumber[kind];
  e.kind = kind;
  e.ownslot = slot;
  e.state = 1;
  e.sprite = SpriteTable.sprite[entry];
  e.width = SpriteTable.width[entry];
  e.height = SpriteTable.height[entry];
  place(e, side, coord);
  e.Init();
  // Comes after place and Init so that this x holds whichever side the record names.
  if (kind == kFortress) e.x = 400;
  if (kind == kCore && with_music) StartBossMusic();
  enemy_scrollx += 3;
  return true;
}

}  // namespace

void PlaceFirstEnemies() {
  for (int i = 0; i < 4; ++i) take_record(false);
}

int16_t SelectEnemy() {
  if (enemy_scrollx >= enemy_datasize) {
    enemy_scrollstop = 1;
    return 1;
  }
  // A standing scroll counts as speed 2, which keeps the script running and the divisor nonzero.
  // Reads then come every 4 frames at speed 2 and every 2 at speed 4.
  const int16_t s = ScrollSpeed != 0 ? ScrollSpeed : 2;
  // A count at or past its target reads, so a faster speed never stalls it.
  if (enemy_scrollx2++ < 8 / s - 1) return 0;
  enemy_scrollx2 = 0;
  for (int i = 0; i < 4; ++i) take_record(true);
  return 0;
}

// Dying enemies in state 4 are passed on too, because the routines play out their own deaths. The
// range test leaves only kinds 22 and 23 for the default case.
void MoveEnemies() {
  for (EnemyDefine& e : Enemy) {
    if (e.state == 0 || e.kind < 0 || e.kind > kLastKind) continue;
    switch (e.kind) {
      case 0: e.MoveStage1_1(); break;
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
      case 15: e.MoveStage1_16(); break;
      case 16: e.MoveStage1_17(); break;
      case 17: e.MoveStage1_18(); break;
      case 18: e.MoveStage1_19(); break;
      case 19: e.MoveStage1_20(); break;
      case 20: e.MoveStage1_Boss(); break;
      case 21: e.MoveStage1_Boss2(); break;
      case 24: e.MoveStage1_25(); break;
      case 25: e.MoveStage1_26(); break;
      default: e.MoveStage1_Boss3(); break;
    }
  }
}
