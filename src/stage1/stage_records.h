// Stage 1's records and pool sizes, which the engine is compiled against.
#pragma once
#include <cstdint>

#include "engine/objects.h"

// Stage 1's ship: a six-segment psycho beam with a shorter recoil, weapon
// steps only while alive, and its own values for the shot, the missile, the
// transformation, the energy move and the gauge messages.
template <>
struct ShipRules<void> {
  static constexpr int kBeamSegments = 6;
  static constexpr int kRecoilAbove = 53, kRecoilTo = 20;
  static constexpr int kBeamWidthDivisor = 4;
  static constexpr bool kBeamStartByShipWidth = true;
  static constexpr bool kWeaponStepsOnlyAlive = true;
  static constexpr bool kTransformFullHeight = true;
  static constexpr int kEnergyFlash = 5;
  static constexpr bool kPowerByLevel = true;
  static constexpr bool kSplitMissileAlways = true;
  static constexpr bool kGaugeMessageAtZero = true;
  static constexpr int kArmTerrainHi = 95;
  static constexpr bool kWideCarrierBox = false;
  static constexpr bool kTerrainShotsDamage = true;
  static constexpr bool kLinesHitOnWalls = true;
};

// The pool holds 50 enemies; every loop of the stage uses the first 30.
inline constexpr int kEnemyPool = 50;
inline constexpr int kEnemyCount = 30;
inline constexpr int kEnemyShotCount = 50;
inline constexpr int kStarCount = 50;

// Colour bands of stage 1's palette: walls stop the ship only in 80..95; the
// terrain 96..111 stops enemy shots alone.
inline constexpr int16_t kShipLo = 16, kShipHi = 31;
inline constexpr int16_t kTerrainLo = 64, kTerrainHi = 111;
inline constexpr int16_t kWallLo = 80, kWallHi = 95;
inline constexpr int16_t kCrushLo = 80, kCrushHi = 95;
inline constexpr int16_t kEnemyLo = 160, kEnemyHi = 254;
inline constexpr uint8_t kSky = 112;

class EnemyDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t ownslot = 0;
  int16_t salvo = 0;
  int16_t width = 0, height = 0;
  int16_t hitpoint = 0;
  int16_t debris = 0;
  uint8_t* sprite = nullptr;
  int16_t countA = 0, countB = 0;
  int16_t anglestep = 0;
  int16_t stepdiv = 0;
  int16_t frameindex = 0;
  int16_t w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0, w7 = 0;
  int16_t soundflag = 0;
  int16_t state = 0;
  int16_t hittimer = 0;
  int16_t vx = 0, vy = 0;
  int16_t expframes = 11;
  int16_t oldhitpoint = 0;
  int16_t score = 0;

  void Init();
  void Explose1();
  void Explose2(int16_t row);
  void ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n);
  void Put(int16_t mode);
  // Shows frame f of sprite row r.
  void Show(int16_t row, int16_t frame);

  // Movers by kind: MoveStage1_1 moves kind 0, MoveStage1_26 kind 25.
  void MoveStage1_1();
  void MoveStage1_2();
  void MoveStage1_3();
  void MoveStage1_4();
  void MoveStage1_5();
  void MoveStage1_10();
  void MoveStage1_11();
  void MoveStage1_12();
  void MoveStage1_13();
  void MoveStage1_15(int16_t slot);
  void MoveStage1_16();
  void MoveStage1_17();
  void MoveStage1_18();
  void MoveStage1_19();
  void MoveStage1_24();
  void MoveStage1_25();
  void MoveStage1_26();
  void MoveStage1_Boss();
  void MoveStage1_Boss2(int16_t bx, int16_t by, int16_t bstate, int16_t slot);
  void MoveStage1_Boss3() {}

  void AttackStage1_1(int16_t a, int16_t b);
  void AttackStage1_2(int16_t a, int16_t b);
  void AttackStage1_3(int16_t a, int16_t b);
  void AttackStage1_4(int16_t a, int16_t b);
  void AttackStage1_5(int16_t a, int16_t b);
  void AttackStage1_6();
  void AttackStage1_7();
  void AttackStage1_8(int16_t a, int16_t b);
  void AttackStage1_Boss();
  void AttackStage1_Boss2(int16_t a, int16_t b);
  void AttackStage1_Boss3();
};

class EnemyShotDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t owner = -1;
  int16_t salvo = -1;
  int16_t width = 0, height = 0;
  int16_t damage = 0;
  uint8_t* sprite = nullptr;
  int16_t hitcount = 0;
  int16_t ax = 0, ay = 0;  // a bound beam's anchor
  int16_t growth = 0;
  int16_t toggle = 0;
  int16_t state = 0;
  float vx = 0, vy = 0;

  void Move(PlayerDefine& player);
  using CommonDefine::Move;
};

// A scenery object of the star layer.
class BackDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t number = 0;
  int16_t speed = 0;
  int16_t width = 0, height = 0;
  uint8_t* sprite = nullptr;
  int16_t state = 0;
  void Move() override {}
};

inline constexpr int kEnemyShotTableSize = 30;
// 26 rows of 16 frames.
inline constexpr int kSpriteTableSize = 416;
