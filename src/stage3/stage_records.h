// Stage 3's records and pool sizes, which the engine is compiled against.
#pragma once
#include <cstdint>

#include "engine/objects.h"

// Stage 3's ship is the reference one but for the transformation, whose wall
// probes reach a full ship height away; it also rams by its centre, and reads
// Ctrl live even in a replay. Kind 14 is an arm mount, hit over its own box.
template <>
struct ShipRules<void> : ShipRules<int> {
  static constexpr bool kTransformFullHeight = true;
  static constexpr bool kWideCarrierBox = false;
  static constexpr bool kRamByCentre = true;
  static constexpr bool kLiveCtrl = true;
};

inline constexpr int kEnemyCount = 50;
inline constexpr int kEnemyShotCount = 50;
inline constexpr int kStarCount = 50;

// Colour bands of stage 3's palette: the open cave is terrain, its rock walls
// stop the ship, and the crawlers climb and stand on 80..95.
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
  int16_t spare = 0;
  int16_t width = 0, height = 0;
  int16_t hitpoint = 0;
  int16_t debris = 0;
  uint8_t* sprite = nullptr;
  int16_t countA = 0, countB = 0;
  int16_t anchorx = 0, anchory = 0;
  int16_t w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0, w7 = 0;
  int16_t soundflag = 0;
  int16_t exp1 = 0, exp2 = 0, exp3 = 0;
  int16_t state = 0;
  int16_t hittimer = 0;
  int16_t expframes = 9;
  int16_t spare2 = 0;
  int16_t oldhitpoint = 0;
  int16_t score = 0;
  int16_t ownslot = 0;
  int16_t flip = 0;
  // A formation member's index, the slots of members 1-7, the formation's
  // number and the last 22 directions, newest first.
  uint8_t formation[31] = {};
  float vx = 0, vy = 0;
  float fx = 0, fy = 0;
  float ux = 0, uy = 0;
  // The arms' base point.
  float bx = 0, by = 0;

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
  void MoveStage1_Boss();
  void MoveStage1_Boss2();
  void MoveStage1_Boss3();

  void AttackStage1_1(int16_t dx, int16_t dy);
  void AttackStage1_5(int16_t dx, int16_t dy, int16_t dir);
  void AttackStage1_6(int16_t dx, int16_t dy, int16_t vx, int16_t vy);
  void AttackStage1_Boss();
  void AttackStage1_Boss2(int16_t dx, int16_t dy);
};

class EnemyShotDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t width = 0, height = 0;
  int16_t damage = 0;
  uint8_t* sprite = nullptr;
  int16_t frame = 0;  // hit frame
  int16_t param = 0;  // homing frames, owner slot or beam frame
  int16_t anim = 0;
  int16_t state = 0;
  float vx = 0, vy = 0;
  float fx = 0, fy = 0;
  // A charging shot's origin in other stages' shots, which stage 3 never reads.
  int16_t ox = 0, oy = 0;

  void Move(PlayerDefine& player);
  using CommonDefine::Move;
};

// The star layer's record: loaded, never moved.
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
// 18 rows of 12 frames.
inline constexpr int kSpriteTableSize = 216;
