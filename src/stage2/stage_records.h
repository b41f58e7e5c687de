// Stage 2's records and pool sizes, which the engine is compiled against.
#pragma once
#include <cstdint>

#include "engine/objects.h"

// Stage 2's ship transforms with its wall probes a full height away; every
// other rule is the reference's (the primary template's values).
template <>
struct ShipRules<void> : ShipRules<int> {
  static constexpr bool kTransformFullHeight = true;
};

// Sprite and explosion tables of 20 rows of 17 frames; the star layer's
// position is saved 800 bytes back; the arms' sound is the stage's own.
template <>
struct StageRules<void> : StageRules<int> {
  static constexpr int kExplosionSize = 340;
  static constexpr int kRowLength = 17;
  static constexpr int32_t kSavedStarLead = 800;
  static constexpr bool kOwnBeamSound = true;
};

inline constexpr int kEnemyCount = 30;
inline constexpr int kEnemyShotCount = 50;
inline constexpr int kStarCount = 50;

// Colour bands of stage 2's palette: rock and ground are terrain, the rock
// walls stop the ship and the walkers.
inline constexpr int16_t kShipLo = 16, kShipHi = 31;
inline constexpr int16_t kTerrainLo = 64, kTerrainHi = 111;
inline constexpr int16_t kWallLo = 80, kWallHi = 111;
inline constexpr int16_t kCrushLo = 80, kCrushHi = 95;
inline constexpr int16_t kEnemyLo = 160, kEnemyHi = 254;
inline constexpr uint8_t kSky = 112;

class EnemyDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t width = 0, height = 0;
  int16_t hitpoint = 0;
  int16_t debris = 0;
  uint8_t* sprite = nullptr;
  int16_t flip = 0;
  // w1 is the explosion counter once dying; w1..w3 a fortress's parts.
  int16_t w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0;
  int16_t state = 0;
  int16_t hittimer = 0;
  int16_t expframes = 11;
  int16_t oldhitpoint = 0;
  int32_t score = 0;
  int16_t ownslot = 0;
  float vx = 0, vy = 0;

  void Init();
  void Explose1();
  void Explose2(int16_t row, int16_t frame);
  void Explose3(int16_t row, int16_t frame);
  void ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n);
  void Put(int16_t mode);

  // Behaviours: MoveStage1_(k + 1) moves kind k.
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
  void MoveStage1_14();
  void MoveStage1_15();
  void MoveStage1_16();
  void MoveStage1_17();
  void MoveStage1_18();
  void MoveStage1_19();
  void MoveStage1_20();
  void MoveStage1_25();
  void MoveStage1_26();
  void MoveStage1_Boss();
  void MoveStage1_Boss2();
  void MoveStage1_Boss3();

  void AttackStage1_1(int16_t dx, int16_t dy);
  void AttackStage1_2(int16_t dx, int16_t dy, int16_t time);
  void AttackStage1_3(int16_t dx, int16_t dy);
  void AttackStage1_4(int16_t dx, int16_t dy);
  void AttackStage1_5(int16_t dx, int16_t dy);
  void AttackStage1_6(int16_t dx, int16_t dy, int16_t vx, int16_t vy);
  void AttackStage1_7(int16_t dx, int16_t dy, int16_t c);
  void AttackStage1_8(int16_t dx, int16_t dy, int16_t vx, int16_t vy);
};

class EnemyShotDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t width = 0, height = 0;
  int16_t damage = 0;
  uint8_t* sprite = nullptr;
  int16_t frame = 0;  // hit or burst frames shown
  int16_t param = 0;  // homing frames, bomb arc, or a beam's owner
  int16_t anim = 0;
  int16_t flip = 0;
  int16_t state = 0;
  float vx = 0, vy = 0;
  // Words of other stages' shots, which stage 2 never reads.
  float fx = 0, fy = 0;
  int16_t ox = 0, oy = 0;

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
  void Move() override {}
};

inline constexpr int kEnemyShotTableSize = 40;
inline constexpr int kSpriteTableSize = 340;
