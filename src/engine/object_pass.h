// The drawing passes of a frame and the object pass between them.
#pragma once

void PutBG();
void SpriteEnemy();
void SpriteEnemy2();
void SpriteEnemy3();
void PutBackGround();
void SpriteETC();
void EnemySpecial();
// From the player shots' drawing to the ships' flashes, with the collisions
// between; then the muzzle flash, the hit sparks and the stars.
void ShotsAndShips();
void SparksAndStars();
