// The game objects shared by every stage: the class root, player shots, items,
// back tiles, the laser lines and the two ships.
#pragma once
#include <cstdint>

#include "engine/play_rules.h"
#include "engine/ship_rules.h"
#include "engine/stage_rules.h"
#include "engine/sprite_set.h"

class CommonDefine {
 public:
  virtual ~CommonDefine() = default;
  virtual void FirstAttack() {}
  virtual void ThirdAttack() {}
  virtual void Move() {}
};

// A tile of the back-tile layer: a plain record.
struct BackTileDefine {
  uint8_t* sprite = nullptr;
  int16_t width = 0, height = 0;
  int16_t tile = 0;
  int16_t x = 0, y = 0;
  int16_t active = 0;
};

class PlayerShotDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t speed = 0;
  int16_t width = 0, height = 0;
  int16_t power = 0;
  uint8_t* sprite = nullptr;
  int16_t state = 0;
  int16_t hitstep = 0;  // vertical step on impact (psycho shot)
  int16_t counter = 0;
  int16_t flight = 0;
  int16_t tx = 0, ty = 0;  // target point of an untargeted arm
  int16_t mode = 0;
  int16_t dx1 = 0, dx2 = 0, dy1 = 0, dy2 = 0;  // an arm's two probe offsets
  int16_t target = 0;
  int16_t vstep = 0;  // three-way shot
  void Move() override;
};

class ItemDefine : public CommonDefine {
 public:
  int16_t x = 0, y = 0;
  int16_t kind = 0;
  int16_t width = 0, height = 0;
  uint8_t* sprite = nullptr;
  int16_t state = 0;
  void Move() override;
};

inline constexpr int kLaserLines = 18;

// The form-2 laser: a head flying at the target and the lines it leaves.
class PlayerShot2TableDefine {
 public:
  float headx = 0, heady = 0;
  int16_t target = -1;
  int16_t count = 0;
  int16_t step = 0;
  int16_t x[20] = {}, y[20] = {};
  int16_t life[20] = {};
  uint8_t* sprite[20] = {};
  int16_t height[20] = {}, width[20] = {};
  int16_t power[20] = {};
  void Move();
};

class PlayerDefine : public CommonDefine {
 public:
  int16_t x = 30, y = 60;
  int16_t speed = 3;
  int16_t width = 0, height = 0;
  int16_t energy = 130;
  int16_t explosion = 0;
  uint8_t* sprite = nullptr;
  int16_t firecount = 0;
  int16_t psychocount = 0;
  int16_t rollcount = -1;
  int16_t rollkind = 0;
  int16_t direction = 0;
  int16_t weaponmode = 3;
  int16_t special = 0;
  int16_t psychoenergy = 130;
  int16_t cmdtimeout[20] = {};
  int16_t cmdprogress[20] = {};
  int16_t muzzle = 0;
  int16_t state = 1;
  int16_t tilt = 6;
  int16_t flash = 0;
  int16_t armlevel = 0;
  int16_t shotlevel = 0;
  int16_t testflag = 0;
  int16_t laserflag = 0;
  int16_t armcount = 0;
  int16_t missileflag = 0;
  int16_t form = 0;
  int16_t transstep = 0;
  int16_t form2tilt = 0;
  int16_t part1 = 22, part2 = 22, part3 = 22;
  int16_t lastword = 0;

  void Init();
  void MoveCommon();
  void Move1();
  void Move2();
  void Explose();
  void Transform();
  void AttackCommon();
  void Attack1();
  void Attack2();
  void FirstAttack(int16_t dx, int16_t dy);
  void TriShotAttack(int16_t px, int16_t py);
  void MissileAttack();
  void MissileAttack2(int16_t px, int16_t py);
  int16_t SecondAttack();
  void LineAttack();
};

class SecondPlayerDefine : public PlayerDefine {
 public:
  uint8_t* sprites[3] = {};  // level, climbing, diving
  int16_t widths[3] = {};
  int16_t heights[3] = {};
  int16_t oldenergy = 0;
  int16_t entrycount = 0;

  constexpr SecondPlayerDefine() {
    state = 0;
    energy = 20;
  }
  void Move() override;
  void Attack();
};
