// Stage 6's records and pool sizes, which the engine is compiled against.
#pragma once
#include <cstdint>

#include "engine/objects.h"

// No centring of the panning between effects, stars that all drift 1 pixel a
// frame, a tile scroll that stops when the scroll stands, the laser aimed 20
// pixels right of its target and the big beam (kind 2) pushing the ship.
template <>
struct PlayRules<void> {
  static constexpr bool kCentreVoiceWhenIdle = false;
  static constexpr bool kStarsBySpeed = false;
  static constexpr bool kBackScrollStopsAtZero = true;
  static constexpr int kLaserAimRight = 20;
  static constexpr int kPushingShotKind = 2;
};

inline constexpr int kEnemyCount = 30;
inline constexpr int kEnemyShotCount = 50;
inline constexpr int kStarCount = 50;

// Colour bands of stage 6's palette. No terrain: the terrain, wall and
// crushing bands are empty (lo above hi). The lightning's colours are found
// in the play buffer by CollideLightning.
inline constexpr int16_t kShipLo = 16, kShipHi = 31;
inline constexpr int16_t kTerrainLo = 1, kTerrainHi = 0;
inline constexpr int16_t kWallLo = 1, kWallHi = 0;
inline constexpr int16_t kCrushLo = 1, kCrushHi = 0;
inline constexpr int16_t kEnemyLo = 160, kEnemyHi = 254;
inline constexpr int16_t kLightningLo = 232, kLightningHi = 236;
inline constexpr uint8_t kSky = 112;

class EnemyDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t word1 = 0;
  int16_t width = 0, height = 0;  // of the base frame
  int16_t hitpoint = 0;
  int16_t debris = 0;
  uint8_t* sprite = nullptr;
  int16_t w1 = 0, w2 = 0;
  int16_t hold = 0;    // frames since a beam attack; the charge glow's frame
  int16_t motion = 0;  // Motion below
  int16_t pose = 0;    // frames in the pose or in the return from a dodge
  int16_t w3 = 0, w4 = 0;
  int16_t w5 = 0;      // the firing counter, 0..69
  int16_t flame = 0;   // 0..99
  int16_t bolt = 0;    // the lightning's length
  int16_t mode = 0;    // Attack below
  int16_t tx[4] = {}, ty[4] = {};  // the four bolts' targets
  int16_t explose1 = 0, explose2 = 0, explose3 = 0;
  int16_t state = 0;
  int16_t hittimer = 0;
  int16_t expframes = 0;
  int16_t oldhitpoint = 0;
  int32_t score = 0;
  int16_t ownslot = 0;
  int16_t flip = 0;
  float vx = 0, vy = 0;
  float fx = 0, fy = 0;

  enum Motion : int16_t { kEntering = 0, kLeft = 1, kPose = 2, kRight = 3, kDodgeUp = 12, kDodgeDown = 13 };
  enum Attack : int16_t { kNone = 0, kLightning = 1, kBigBeam = 2, kTracing = 3 };

  void Init();
  int16_t Explose1();
  void Explose2(int16_t row, int16_t frame);
  void Explose3(int16_t row, int16_t frame);
  void ExploseN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t n);
  void Put(int16_t mode);

  // Kind 0 is the boss, kind 2 the debris; the other kinds have no behaviour.
  void MoveStage1_1();
  void MoveStage1_2() {}
  void MoveStage1_3();
  void MoveStage1_4() {}
  void MoveStage1_5() {}
  void MoveStage1_6() {}
  void MoveStage1_7() {}
  void MoveStage1_8() {}
  void MoveStage1_9() {}
  void MoveStage1_10() {}
  void MoveStage1_11() {}
  void MoveStage1_12() {}
  void MoveStage1_13() {}
  void MoveStage1_14() {}
  void MoveStage1_15() {}
  void MoveStage1_16() {}
  void MoveStage1_17() {}
  void MoveStage1_18() {}
  void MoveStage1_19() {}
  void MoveStage1_20() {}
  void MoveStage1_Boss() {}
  void MoveStage1_Boss2() {}
  void MoveStage1_Boss3() {}

  void AttackStage1_1(int16_t dx, int16_t dy);
  void AttackStage1_2(int16_t dx, int16_t dy, int16_t unused);
  void AttackStage1_3(int16_t dx, int16_t dy);
  void AttackStage1_4(int16_t dx, int16_t dy, int16_t d, int16_t unused);
  void AttackStage1_5(int16_t tx, int16_t ty, int16_t length, uint8_t colour);
};

inline constexpr uint8_t kNoSegment = 255;

class EnemyShotDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t owner = -1;
  int16_t startdir = 0;
  int16_t width = 0, height = 0;
  int16_t damage = 0;
  uint8_t* sprite = nullptr;
  int16_t frame = 0;
  int16_t ox = 0, oy = 0;  // the big beam's anchor
  int16_t param = 0;       // a charged part's number; a segment's commanded direction
  int16_t anim = 0;
  int16_t state = 0;
  float vx = 0, vy = 0;
  float fx = 0, fy = 0;
  uint8_t segment = 0;                // 0 the head .. 9
  uint8_t segments[10] = {};          // the beam's slots in order, kNoSegment where none
  uint8_t direction = 0, previous = 0;  // 1..16, 0 no motion
  uint8_t spare[2] = {};

  void Move(PlayerDefine& player);
  using CommonDefine::Move;
};

// The direction one step (22.5 degrees) closer to the ship seen from (x, y).
int16_t TurnTowardPlayer(int16_t x, int16_t y, int16_t d);
// The ship against the lightning's colours in the play buffer.
void CollideLightning();

// A star of the star layer (never drawn in stage 6).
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

inline constexpr int kEnemyShotTableSize = 40;
inline constexpr int kSpriteTableSize = 240;
