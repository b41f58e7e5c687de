// Stage 4's records and pool sizes, which the engine is compiled against.
#pragma once
#include <cstdint>

#include "engine/objects.h"

inline constexpr int kEnemyCount = 30;
inline constexpr int kEnemyShotCount = 50;
inline constexpr int kStarCount = 50;

// Colour bands of stage 4's palette. Open space has no terrain: the terrain,
// wall and crushing bands are empty (lo above hi), so no colour test of them
// ever finds one.
inline constexpr int16_t kShipLo = 16, kShipHi = 31;
inline constexpr int16_t kTerrainLo = 1, kTerrainHi = 0;
inline constexpr int16_t kWallLo = 1, kWallHi = 0;
inline constexpr int16_t kCrushLo = 1, kCrushHi = 0;
inline constexpr int16_t kEnemyLo = 160, kEnemyHi = 254;
inline constexpr uint8_t kSky = 112;
// The back tiles' colours, over which the stars are drawn.
inline constexpr uint8_t kSpaceLo = 112, kSpaceHi = 127;

class EnemyDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t word1 = 0;
  int16_t width = 0, height = 0;
  int16_t hitpoint = 0;
  int16_t debris = 0;
  uint8_t* sprite = nullptr;
  int16_t burst = 0;
  int16_t word2 = 0;
  int16_t w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0, w7 = 0, w8 = 0;
  int16_t link1 = -1, link2 = -1;  // a laser ship's pods; a pod's ship
  int16_t explose1 = 0, explose2 = 0, explose3 = 0;
  int16_t state = 0;
  int16_t hittimer = 0;
  int16_t expframes = 0;
  int16_t word3 = 0;
  int16_t oldhitpoint = 0;
  int16_t score = 0;  // added sign-extended
  int16_t ownslot = 0;
  int16_t drawflag = 0;
  float vx = 0, vy = 0;
  float fx = 0, fy = 0;

  void Init();
  int16_t Explose1();
  void Explose2(int16_t row, int16_t frame);
  void Explose3(int16_t row, int16_t frame);
  void ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n);
  void Put(int16_t mode);

  // Behaviours by kind: MoveStage1_1 moves kind 0, MoveStage1_13 kind 12;
  // kinds 13..19 and 21..23 have none.
  void MoveStage1_1();
  void MoveStage1_2();
  void MoveStage1_3();
  void MoveStage1_4();
  void MoveStage1_5();
  void MoveStage1_6();
  void MoveStage1_7();
  void MoveStage1_8();
  void MoveStage1_9();
  void MoveStage1_10();
  void MoveStage1_11();
  void MoveStage1_12();
  void MoveStage1_13();
  void MoveStage1_14() {}
  void MoveStage1_15() {}
  void MoveStage1_16() {}
  void MoveStage1_17() {}
  void MoveStage1_18() {}
  void MoveStage1_19() {}
  void MoveStage1_20() {}
  void MoveStage1_Boss();
  void MoveStage1_Boss2() {}
  void MoveStage1_Boss3() {}

  void AttackStage1_1(int16_t dx, int16_t dy);
  void AttackStage1_2(int16_t dx, int16_t dy, int16_t time);
  void AttackStage1_3(int16_t dx, int16_t dy);
  void AttackStage1_4(int16_t dx, int16_t dy, int16_t n);
  void AttackStage1_6(int16_t dx, int16_t dy, int16_t vx, int16_t vy);
  void AttackStage1_7(int16_t dx, int16_t dy);
  void AttackStage1_8(int16_t dx, int16_t dy);
  void AttackStage1_9(int16_t dx, int16_t dy);
  void AttackStage1_10(int16_t dx, int16_t dy);
  void AttackStage1_11(int16_t dx, int16_t dy);
  void AttackStage1_12(int16_t dx, int16_t dy);
  void AttackStage1_13(int16_t dx, int16_t dy, int16_t vx, int16_t vy);
  void AttackStage1_Boss(int16_t dx, int16_t dy, int16_t index);
};

class EnemyShotDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t owner = -1, owner2 = -1;
  int16_t width = 0, height = 0;
  int16_t damage = 0;
  uint8_t* sprite = nullptr;
  int16_t frame = 0;
  int16_t ox = 0, oy = 0;
  int16_t param = 0;
  int16_t anim = 0;
  int16_t state = 0;
  float vx = 0, vy = 0;
  float fx = 0, fy = 0;

  void Move(PlayerDefine& player);
  using CommonDefine::Move;
};

// A star of the star layer.
class BackDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t number = 0;
  int16_t speed = 0;
  int16_t width = 0, height = 0;
  uint8_t* sprite = nullptr;
  int16_t state = 0;
  int16_t word = 0;
  void Move() override {}
};

inline constexpr int kEnemyShotTableSize = 42;
inline constexpr int kSpriteTableSize = 240;
