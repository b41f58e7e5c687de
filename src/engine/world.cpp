// Definitions in the order the program builds them before main (after the
// drawing and expanded-memory objects); none of these constructors reads a file.
#include "engine/world.h"

PlayerShotTableDefine PlayerShotTable;
PlayerShot2TableDefine PlayerShot2Table;
ItemTableDefine ItemTable;
EnemyShotTableDefine EnemyShotTable;
BackTableDefine BackTable;
BackTable2Define BackTable2;
BackTileDefine BackTile[kBackTileCount];
BackTileDefine BackTile2[kBackTileCount];
PlayerDefine Player;
// SecondPlayer is defined with its routines, which hold its class's virtual table.
EnemyDefine Enemy[kEnemyCount];
PlayerShotDefine PlayerShot[kPlayerShotCount];
EnemyShotDefine EnemyShot[kEnemyShotCount];
EnemyShotDefine Boss[1];
BackDefine Star[kStarCount];
ItemDefine Item[kItemCount];

PlayerTableDefine PlayerTable;
SpriteSet<240> SpriteTable;
SpriteSet<240> Explosion;
SpriteSet<21> StarTable;
SpriteSet<22> Menu;
SpriteSet<10> Message;

uint8_t* PlayBuffer = nullptr;

int16_t voiceon = 0, musicon = 0, musicmode = 0;
void (*Stage)() = nullptr;
int16_t stagenumber = 1;
int16_t clear = 0;
int16_t GameOverCount = 0;
int16_t oldenergy = 130, oldpsenergy = 130;
int16_t staron = 1, rbcount = -1;

int16_t MESSAGE = 0, MESSAGECOUNT = 0;
int32_t SCORE = 0;
int16_t BossEnergy = 0, BossEnergyMax = 0;

int16_t ScrollSpeed = 2, ScrollSpeedNew = 2;
int32_t scrollx = 0, scrollx2 = 0, scrollstop = 0;
int32_t back_scrollx = 0, back_scrollx2 = 0, back_scrollstop = 0;
int32_t enemy_scrollx = 0, enemy_scrollx2 = 0, enemy_scrollstop = 0;
