// Collisions by the colour of the play buffer, and the passes of the object pass.
#pragma once
#include <cstdint>

// 1 when the play-buffer pixel at play-area (x, y) has a colour in lo..hi;
// outside the buffer the colour is 0.
int16_t Point(int16_t x, int16_t y, int16_t lo, int16_t hi);

void EnemyDie(int16_t i);
void Collide1();
void Collide2();
void Collide2_2();
void Collide3();
void Collide4();
void Collide5();
void Collide5_2();
void Collide6();
void Collide7();
void Collide8();
void Collide9();
void Collide_part1(int16_t dx, int16_t dy, int16_t shot);
void Collide_part2(int16_t dx, int16_t dy, int16_t shot);
