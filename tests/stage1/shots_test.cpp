// Stage 1's attack routines and its enemy shots in flight.
#include <cmath>

#include "stage1_world.h"

namespace {

using Shots = test::Stage1;

// Collects pointers into the global EnemyShot array, not copies, so a later Move or reset shows
// through them.
std::vector<EnemyShotDefine*> flying() {
  std::vector<EnemyShotDefine*> out;
  for (EnemyShotDefine& s : EnemyShot) {
    if (s.state != 0) out.push_back(&s);
  }
  return out;
}

TEST_F(Shots, EachRoutineFiresItsKindDamageAndCount) {
  struct Case {
    // The routines take different arguments, so each case wraps its call in a lambda. One without
    // captures converts to this plain function pointer.
    void (*fire)(EnemyDefine&);
    int16_t kind, damage;
    size_t count;
  };
  const Case cases[] = {
      {[](EnemyDefine& e) { e.AttackStage1_1(4, 18); }, 0, 10, 2},
      {[](EnemyDefine& e) { e.AttackStage1_2(0, 5); }, 1, 7, 1},
      {[](EnemyDefine& e) { e.AttackStage1_3(10, 5); }, 2, 10, 2},
      {[](EnemyDefine& e) { e.AttackStage1_4(0, 0); }, 3, 15, 1},
      {[](EnemyDefine& e) { e.AttackStage1_5(0, 0); }, 4, 7, 1},
      {[](EnemyDefine& e) { e.AttackStage1_6(); }, 12, 7, 3},
      {[](EnemyDefine& e) { e.AttackStage1_7(); }, 12, 7, 3},
      {[](EnemyDefine& e) { e.AttackStage1_8(0, 0); }, 5, 14, 1},
      {[](EnemyDefine& e) { e.AttackStage1_Boss(); }, 1, 7, 2},
      {[](EnemyDefine& e) { e.AttackStage1_Boss2(-35, -5); }, 10, 20, 1},
      {[](EnemyDefine& e) { e.AttackStage1_Boss3(); }, 11, 40, 1},
  };
  for (const Case& c : cases) {
    // Clears the last case's shots, or flying() would count them again.
    reset();
    Player.x = 40;
    Player.y = 60;
    EnemyDefine& e = spawn(0, 9, 200, 100);
    c.fire(e);
    const auto shots = flying();
    ASSERT_EQ(shots.size(), c.count) << c.kind;
    for (const EnemyShotDefine* s : shots) {
      EXPECT_EQ(s->kind, c.kind);
      EXPECT_EQ(s->damage, c.damage);
      EXPECT_EQ(s->state, 1);
    }
  }
}

TEST_F(Shots, AimedShotsHeadForTheShipAndAShotAimedAtItsOwnStartIsNotFired) {
  Player.x = 40;
  Player.y = 60;
  EnemyDefine& e = spawn(0, 23, 200, 60);
  e.AttackStage1_8(0, 0);
  ASSERT_EQ(flying().size(), 1u);
  const EnemyShotDefine& s = *flying()[0];
  // The velocity is split over x and y, so the speed is checked by its length, with a little room
  // for rounding.
  EXPECT_NEAR(std::hypot(s.vx, s.vy), 6, 1e-4);
  EXPECT_LT(s.vx, 0);
  reset();
  // 194 + 6 and 54 + 6 give exactly the enemy's 200 and 60. With no distance there is no direction
  // to fly in.
  Player.x = 194;
  Player.y = 54;
  EnemyDefine& f = spawn(0, 23, 200, 60);
  f.AttackStage1_8(0, 0);  // the aim point (ship + 6) is the start point
  EXPECT_TRUE(flying().empty());
}

TEST_F(Shots, AShotThatFindsNoFreeSlotIsNotFired) {
  for (EnemyShotDefine& s : EnemyShot) s.state = 1;
  EnemyDefine& e = spawn(0, 17, 200, 60);
  e.AttackStage1_6();
  int kind12 = 0;
  // The filled slots keep their own kind, so a slot of kind 12 would mean that a shot had been
  // overwritten.
  for (const EnemyShotDefine& s : EnemyShot) kind12 += s.kind == 12;
  EXPECT_EQ(kind12, 0);
}

TEST_F(Shots, AKindOneShotAtTheTopSlidesUpAPixelAFrameAndLeavesAtMinusTen) {
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 1;
  s.kind = 1;
  s.x = 100;
  s.y = 0;
  s.vx = -1;
  // The downward speed of 3 must have no effect: at the top edge the shot slides up instead.
  s.vy = 3;
  int frames = 0;
  while (s.state == 1 && frames < 30) {
    const int16_t y = s.y;
    s.Move(Player);
    ++frames;
    if (s.state == 1) {
      EXPECT_EQ(s.y, y - 1);
    }
  }
  // y reaches -10 after ten frames, and the eleventh takes the shot out.
  EXPECT_EQ(frames, 11);
}

TEST_F(Shots, AKindZeroShotLeavesOnlyByTheLeftTopAndBottom) {
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 1;
  s.kind = 0;
  s.x = 330;
  s.y = 60;
  s.vx = 8;
  s.Move(Player);
  EXPECT_EQ(s.state, 1);
  // The same shot, already past the right edge at 320, now changes kind. Kind 2 leaves there, kind
  // 0 did not.
  s.kind = 2;
  s.Move(Player);
  EXPECT_EQ(s.state, 0);
}

TEST_F(Shots, HitShotsKeepMovingWhileTheirSparksPlay) {
  struct Case {
    int16_t kind;
    int frames;
  };
  for (const Case c : {Case{0, 5}, Case{1, 5}, Case{12, 5}, Case{3, 7}, Case{11, 7}}) {
    EnemyShotDefine& s = EnemyShot[0];
    // Starts from a fresh record, so no counter from the last case shortens the sparks.
    s = EnemyShotDefine{};
    s.state = 2;
    s.kind = c.kind;
    s.x = 150;
    s.y = 60;
    s.vx = -2;
    int shown = 0;
    while (s.state == 2 && shown < 20) {
      s.Move(Player);
      // The call that ends the sparks is not counted, only those after which they still show.
      if (s.state == 2) ++shown;
    }
    EXPECT_EQ(shown, c.frames) << c.kind;
    EXPECT_LT(s.x, 150) << c.kind;
  }
}

TEST_F(Shots, ABeamGrowsThroughThreeStagesThenFliesAtSevenAFrame) {
  // Four different widths let the test read the beam's stage from s.width.
  EnemyShotTable.width[8] = 8;
  EnemyShotTable.width[9] = 20;
  EnemyShotTable.width[10] = 32;
  EnemyShotTable.width[11] = 40;
  EnemyShotDefine& s = EnemyShot[0];
  s.state = 1;
  s.kind = 10;
  s.vx = -7;
  s.ax = 200;
  s.ay = 50;
  std::vector<int16_t> widths;
  for (int f = 0; f < 8; ++f) {
    s.Move(Player);
    widths.push_back(s.width);
    // While it grows, the beam stays 5 below ay.
    EXPECT_EQ(s.y, 55);
  }
  // The stages last two, three and three frames. The ninth Move brings the full width of 40 and
  // the first step of 7 to the left.
  EXPECT_EQ(widths, (std::vector<int16_t>{8, 8, 20, 20, 20, 32, 32, 32}));
  const int16_t x = s.x;
  s.Move(Player);
  EXPECT_EQ(s.width, 40);
  EXPECT_EQ(s.x, x - 7);
}

}  // namespace
