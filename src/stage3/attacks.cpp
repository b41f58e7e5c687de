// Stage 3's attack routines: each puts its shot into the first free
// enemy-shot record.
#include "stage3/enemies.h"
#include "stage5/shot_spawn.h"

using namespace attack;

// Turns each attack into one or more enemy shots, by aiming at the ship or by fixed velocities,
// from a start point offset from the enemy's centre. This one aims from the centre itself at speed
// 4 and fires nothing if no direction can be scaled.
void EnemyDefine::AttackStage1_1(int16_t dx, int16_t dy) {
  Vector v;
  if (!scaled(static_cast<float>(Player.x - x), static_cast<float>(Player.y - y), 4.0f, v)) return;
  EnemyShotDefine* s = exact_shot(1, x + dx, y + dy, 7, 1);
  fly_with_param(s, v, 0);
}

void EnemyDefine::AttackStage1_5(int16_t dx, int16_t dy, int16_t dir) {
  // Paired with x speeds of -3 to 3, these give all seven shots a speed of about 4; a dir of 1
  // fires upward, -1 downward.
  constexpr float kUp[7] = {-2.65f, -3.46f, -3.87f, -4.0f, -3.87f, -3.46f, -2.65f};
  for (int i = 0; i < 7; ++i) {
    EnemyShotDefine* s = exact_shot(5, x + dx, y + dy, 14, 1);
    fly_with_param(s, {static_cast<float>(i - 3), static_cast<float>(dir) * kUp[i]}, 0);
  }
}

void EnemyDefine::AttackStage1_6(int16_t dx, int16_t dy, int16_t vx, int16_t vy) {
  EnemyShotDefine* s = shot(4, x + dx, y + dy, 14, 13);
  fly_with_param(s, {static_cast<float>(vx), static_cast<float>(vy)}, 0);
}

void EnemyDefine::AttackStage1_Boss() {
  EnemyShotDefine* s = shot(9, x - width / 2, y, 2, 33);
  // Without a free record there is neither beam nor sound.
  if (!s) return;
  s->param = s->anim = 0;
  PlayEffect(Effect::kStageOwn, x);
}

void EnemyDefine::AttackStage1_Boss2(int16_t dx, int16_t dy) {
  Vector a;
  aimed(*this, 5.0f, a);
  const Fan sides = FanSides(a);
  for (const Vector& v : {a, sides.sides[0], sides.sides[1]}) {
    EnemyShotDefine* s = exact_shot(1, x + dx, y + dy, 10, 1);
    fly_with_param(s, v, 0);
  }
}
