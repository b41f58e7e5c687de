// Stage 3's enemy module: spawning, the panned enemy sounds and the
// conventions its behaviours share.
#pragma once
#include <cstdint>

#include "engine/effects.h"
#include "engine/world.h"
#include "stage5/moves_common.h"

namespace stage3 {

// The first free slot of 50 gets the kind at (x, y), the first frame of its
// row and its start values; each non-zero p overwrites work word 1..5. 50 when
// every slot is taken. (The engine's spawner of the same name takes its frame
// after the start values and answers -1; stage 3 never calls it.)
int16_t _SetEnemy(int16_t x, int16_t y, int16_t kind, int16_t p1 = 0, int16_t p2 = 0, int16_t p3 = 0,
                  int16_t p4 = 0, int16_t p5 = 0);

}  // namespace stage3

// With effects on: an enemy's sound panned by its column (full on the near
// side, 3 - |x - 160| / 80 but never below 0 on the far one).
void PlayEnemySound(Effect e, int16_t x);

// Frame n of SpriteTable (row n / 12, frame n % 12): the picture alone, or
// with its size.
inline void Show(EnemyDefine& e, int n) { ShowFrame(e, n); }
inline void ShowSized(EnemyDefine& e, int n) { ShowSizedFrame(e, n); }

// The unit vector from (x, y) toward the ship; false at distance 0.
bool TowardShip(float x, float y, float& ux, float& uy);

// Formation bytes.
inline constexpr int kMemberIndex = 0, kFormationNumber = 8, kHistory = 9, kHistoryLength = 22;
inline constexpr uint8_t kNoMember = 255;

// The field clears when the scroll stops (the small kinds explode, unscored).
void LoadBoss1();
extern uint8_t bossarena;
