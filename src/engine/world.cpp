// Definitions in the order the program builds them before main. All are
// constant-initialised (no constructor here runs code or reads a file), so they
// stand before any global of another file is built; the files the tables load
// are read by the program's own global after the drawing and expanded-memory
// objects.
#include "engine/world.h"

constinit PlayerShotTableDefine PlayerShotTable;
constinit PlayerShot2TableDefine PlayerShot2Table;
constinit ItemTableDefine ItemTable;
constinit EnemyShotTableDefine EnemyShotTable;
constinit BackTableDefine BackTable;
constinit BackTable2Define BackTable2;
constinit BackTileDefine BackTile[kBackTileCount];
constinit BackTileDefine BackTile2[kBackTileCount];
constinit PlayerDefine Player;
// SecondPlayer is defined with its routines, which hold its class's virtual table.
constinit EnemyDefine Enemy[kEnemyCount];
constinit PlayerShotDefine PlayerShot[kPlayerShotCount];
constinit EnemyShotDefine EnemyShot[kEnemyShotCount];
constinit EnemyShotDefine Boss[1];
constinit BackDefine Star[kStarCount];
constinit ItemDefine Item[kItemCount];

constinit PlayerTableDefine PlayerTable;
constinit SpriteSet<kSpriteTableSize> SpriteTable;
constinit SpriteSet<Tables::kExplosionSize> Explosion;
constinit SpriteSet<21> StarTable;
constinit SpriteSet<22> Menu;
constinit SpriteSet<10> Message;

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
int16_t BossEnergy = 100, BossEnergyMax = 100;

int16_t ScrollSpeed = 2, ScrollSpeedNew = 2;
int32_t scrollx = 0, scrollx2 = 0, scrollstop = 0;
int32_t back_scrollx = 0, back_scrollx2 = 0, back_scrollstop = 0;
int32_t enemy_scrollx = 0, enemy_scrollx2 = 0, enemy_scrollstop = 0;
