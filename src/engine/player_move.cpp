// The ship's movement, sprite, transformation and death.
#include <initializer_list>
#include <utility>

#include "engine/cockpit.h"
#include "engine/collide.h"
#include "engine/key_readers.h"
#include "engine/keys.h"
#include "engine/player.h"
#include "engine/spawn.h"
#include "engine/world.h"
#include "qvaclass/keyboard.h"
#include "stage5/enemy_math.h"

namespace {

struct Offset {
  int dx, dy;
};

bool all_free(const PlayerDefine& p, std::initializer_list<Offset> points) {
  for (Offset o : points) {
    if (Point(static_cast<int16_t>(p.x + o.dx), static_cast<int16_t>(p.y + o.dy), kWallLo, kWallHi)) return false;
  }
  return true;
}

void toward(int16_t& v, int16_t target) {
  if (v < target) ++v;
  else if (v > target) --v;
}

int16_t clamp16(int16_t v, int16_t lo, int16_t hi) { return v < lo ? lo : v > hi ? hi : v; }

void show(PlayerDefine& p, int entry) {
  p.sprite = PlayerTable.sprite[entry];
  p.width = PlayerTable.width[entry];
  p.height = PlayerTable.height[entry];
}

int16_t roll_frames(int16_t kind) { return kind == 1 ? 9 : kind == 2 ? 7 : 11; }

}  // namespace

int16_t Form2Tilt(int16_t counter) {
  const int16_t q = static_cast<int16_t>(counter / 3);
  if (q == 2) return 18;
  return static_cast<int16_t>(q < 2 ? 19 + q : 18 + q);
}

void PlayerDefine::Init() {
  if (transstep != 0) return;
  show(*this, form == 0 ? tilt / 3 : tilt);
}

void PlayerDefine::MoveCommon() {
  // In a replay the latches come from the recording, frame by frame.
  if (demomode != 2) {
    for (Key k : {kUp, kLeft, kRight, kDown}) ClearKE(k);
  }
  speed = part3 > 0 ? 3 : 2;
}

void PlayerDefine::Move1() {
  const int w = width, h = height;
  direction = 0;
  if (GetKS(kUp) && all_free(*this, {{0, -h / 2}})) y = static_cast<int16_t>(y - (speed + 1));
  if (GetKS(kRight)) {
    direction = 2;
    if (rollcount < 0 && tilt < 14) ++tilt;
    const int fx = w / 4 - 3;
    if (all_free(*this, {{fx, -h / 2 + 6}, {fx, -h / 4}, {fx, h / 4}, {fx, h / 2 - 6}})) {
      x = static_cast<int16_t>(x + speed);
    }
  }
  if (GetKS(kDown) && all_free(*this, {{0, h / 2}})) y = static_cast<int16_t>(y + speed + 1);
  if (GetKS(kLeft)) {
    direction = 1;
    if (rollcount < 0 && tilt > 0) --tilt;
    const int bx = -w / 2;
    if (all_free(*this, {{bx, -h / 2 + 6}, {bx, -h / 4}, {bx, h / 4}, {bx, h / 2 - 6}})) {
      x = static_cast<int16_t>(x - speed);
    }
    random(40);
  }
  x = clamp16(x, 20, 280);
  y = clamp16(y, 18, 133);
  if (rollcount >= 0) {
    --rollcount;
    if (rollcount < 0) {
      tilt = static_cast<int16_t>(rollkind == 1 ? 6 : (rollkind - 2) * 12);
    } else {
      if (rollcount == 1) FirstAttack(0, 0);
      const int c = roll_frames(rollkind), n = rollcount;
      tilt = static_cast<int16_t>(3 * (n == 0 ? c - n - 2 : c - n));
      return;
    }
  }
  if (rollcount < 0 && direction == 0) toward(tilt, 6);
  rollkind = 0;
}

void PlayerDefine::Move2() {
  const int w = width, h = height;
  bool moved = false;
  if (GetKS(kUp) && all_free(*this, {{w / 4, -h / 2}, {-w / 4, -h / 2}, {w / 3, -h / 3}, {-w / 3, -h / 3}})) {
    y = static_cast<int16_t>(y - speed);
    if (form2tilt > 0) --form2tilt;
    tilt = Form2Tilt(form2tilt);
    moved = true;
  }
  if (GetKS(kRight) && all_free(*this, {{w / 2, 0}, {w / 2, -h / 3 + 1}, {w / 2, h / 3 - 1}})) {
    x = static_cast<int16_t>(x + speed + 1);
  }
  if (GetKS(kDown) && all_free(*this, {{w / 4, h / 2}, {-w / 4, h / 2}, {w / 3, h / 3}, {-w / 3, h / 3}})) {
    y = static_cast<int16_t>(y + speed);
    if (form2tilt < 14) ++form2tilt;
    tilt = Form2Tilt(form2tilt);
    moved = true;
  }
  if (GetKS(kLeft) && all_free(*this, {{-w / 2, 0}, {-w / 2, -h / 3 + 1}, {-w / 2, h / 3 - 1}})) {
    x = static_cast<int16_t>(x - (speed + 1));
    random(40);
  }
  if (!moved) {
    toward(form2tilt, 6);
    tilt = Form2Tilt(form2tilt);
  }
  x = clamp16(x, 20, 280);
  y = clamp16(y, 10, 133);
}

void PlayerDefine::Explose() {
  const int16_t before = explosion++;
  if (explosion % 2 != 0 || before >= 40) return;
  const auto dx = random(width), dy = random(height);
  PlaceDebris(static_cast<int16_t>(dx + x - width / 2), static_cast<int16_t>(dy + y - height / 2));
}

void PlayerDefine::Transform() {
  const int16_t s = transstep++;
  if (s < 7) {
    show(*this, form == 0 ? 12 + s : 17 - s);
    return;
  }
  form = static_cast<int16_t>(form == 0 ? 1 : 0);
  special = 0;
  transstep = 0;
  if (form == 1) {
    form2tilt = 6;
    tilt = 18;
  } else {
    tilt = 6;
  }
  DrawFormIcon();
  std::swap(part1, part2);
}

namespace {

// Whether a stage reads Ctrl from the live table, also in a replay (a rule
// only stage 3 gives).
template <class R>
constexpr bool LiveCtrl() {
  if constexpr (requires { R::kLiveCtrl; }) return R::kLiveCtrl;
  else return false;
}

bool ctrl_held() { return LiveCtrl<Rules>() ? _KS[kCtrl] != 0 : GetKS(kCtrl) != 0; }

}  // namespace

void PlayerMove() {
  PlayerDefine& p = Player;
  const bool ctrl = ctrl_held();
  if (!ctrl && p.special == 0) {
    if (p.form == 0) p.Move1();
    else p.Move2();
    p.MoveCommon();
  }
  if (ctrl) {
    if (p.form == 0) {
      toward(p.tilt, 6);
    } else {
      toward(p.form2tilt, 6);
      p.tilt = Form2Tilt(p.form2tilt);
    }
  }
  p.AttackCommon();
  if (p.form == 0) p.Attack1();
  else p.Attack2();
  p.Init();
  if (SecondPlayer.state != 0) {
    SecondPlayer.Move();
    SecondPlayer.Attack();
  }
}

void PlayerPart(int16_t& flag1, int16_t& flag2, int16_t& flag3) {
  struct Part {
    int16_t* gauge;
    int16_t* flag;
    int16_t message;
  };
  for (Part part : {Part{&Player.part1, &flag1, 3}, Part{&Player.part2, &flag2, 1}, Part{&Player.part3, &flag3, 2}}) {
    if (Rules::kGaugeMessageAtZero ? *part.gauge > 0 : *part.gauge >= 0) continue;
    *part.gauge = 0;
    if (*part.flag != 0) continue;
    ShowMessage(part.message);
    *part.flag = 1;
  }
}
