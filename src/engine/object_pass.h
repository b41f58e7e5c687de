// The drawing passes of a frame and the object pass between them.
#pragma once
#include <cstdint>

#include "stage_records.h"

void PutBG();
void SpriteEnemy();
void SpriteEnemy2();
void SpriteEnemy3();
void PutBackGround();
void SpriteETC();
void EnemySpecial();

// An enemy drawn with the hit flash when its hit points changed since it was
// last drawn.
void PutEnemy(EnemyDefine& e);

// The stretches of the object pass that every stage's SpriteETC runs alike.
// The enemy shots that pick chooses.
void DrawShots(bool (*pick)(const EnemyShotDefine&));
// The player's shots, the laser pass (Collide6) and the laser's lines.
void PlayerShotsAndLaser();
// Items, the ship, Collide5, the second ship, Collide5_2 and the ships' flashes.
void ShipsAndFlashes();
// The muzzle flash and the hit sparks.
void Sparks();
// The star layer over the sky (when the stars are on).
void DrawStars();
