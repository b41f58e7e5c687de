// Every global of the engine: the pools, the sprite tables, the ship, and the
// frame loop's, scroll's and cockpit's words.
#pragma once
#include <cstdint>

#include "engine/objects.h"
#include "stage_records.h"

inline constexpr int kPlayerShotCount = 52;
inline constexpr int kItemCount = 10;
inline constexpr int kBackTileCount = 198;

struct PlayerTableDefine : SpriteSet<23> {
  void Init();
};
using PlayerShotTableDefine = SpriteSet<83>;
using ItemTableDefine = SpriteSet<5>;
using EnemyShotTableDefine = SpriteSet<kEnemyShotTableSize>;
using BackTableDefine = SpriteSet<240>;
using BackTable2Define = SpriteSet<240>;

extern PlayerTableDefine PlayerTable;
extern PlayerShotTableDefine PlayerShotTable;
extern PlayerShot2TableDefine PlayerShot2Table;
extern ItemTableDefine ItemTable;
extern EnemyShotTableDefine EnemyShotTable;
extern BackTableDefine BackTable;
extern BackTable2Define BackTable2;
extern SpriteSet<kSpriteTableSize> SpriteTable;
extern SpriteSet<Tables::kExplosionSize> Explosion;
extern SpriteSet<21> StarTable;
extern SpriteSet<22> Menu;
extern SpriteSet<10> Message;

extern BackTileDefine BackTile[kBackTileCount];
extern BackTileDefine BackTile2[kBackTileCount];
extern PlayerDefine Player;
extern SecondPlayerDefine SecondPlayer;
extern EnemyDefine Enemy[kEnemyCount];
extern PlayerShotDefine PlayerShot[kPlayerShotCount];
extern EnemyShotDefine EnemyShot[kEnemyShotCount];
extern EnemyShotDefine Boss[1];
extern BackDefine Star[kStarCount];
extern ItemDefine Item[kItemCount];

// The 64000-byte play buffer (400 x 160, play area at row 16, column 40).
extern uint8_t* PlayBuffer;

// Program and frame loop.
extern int16_t voiceon, musicon, musicmode;
extern void (*Stage)();
extern int16_t stagenumber;
extern int16_t clear;
extern int16_t GameOverCount;
extern int16_t oldenergy, oldpsenergy;
extern int16_t staron, rbcount;

// Cockpit.
extern int16_t MESSAGE, MESSAGECOUNT;
extern int32_t SCORE;
extern int16_t BossEnergy, BossEnergyMax;

// Read positions of the three layers and their frame counters.
extern int16_t ScrollSpeed, ScrollSpeedNew;
extern int32_t scrollx, scrollx2, scrollstop;
extern int32_t back_scrollx, back_scrollx2, back_scrollstop;
extern int32_t enemy_scrollx, enemy_scrollx2, enemy_scrollstop;

inline void ShowMessage(int16_t m) {
  MESSAGE = m;
  MESSAGECOUNT = 20;
}
