// Stage 6's shots: the turn toward the ship, the tracing beam, the charged
// shot, the big beam's push, and the lightning's colours.
#include <cstdlib>

#include "engine/collide.h"
#include "stage5/moves_world.h"
#include "stage6/shots.h"

namespace {

class FinalShots : public test::Moves {
 protected:
  // The slot of the first tracing beam's head.
  static int boss_first_segment() {
    for (int i = 0; i < kEnemyShotCount; ++i) {
      if (EnemyShot[i].state != 0 && EnemyShot[i].kind == 4 && EnemyShot[i].segment == 0) return i;
    }
    return 0;
  }
  static void move_shots(int n = 1) {
    for (int i = 0; i < n; ++i) {
      for (EnemyShotDefine& s : EnemyShot) {
        if (s.state != 0) s.Move(Player);
      }
    }
  }
};

TEST_F(FinalShots, TurnTowardPlayerTurnsOneStepTowardTheShipOrNoneWhenAligned) {
  const struct {
    int16_t px, py, x, y, d, turned;
  } cases[] = {
      {30, 60, 200, 60, 13, 13},  // flying left, the ship straight ahead
      {30, 20, 200, 60, 13, 14},  // the ship above the line: turn clockwise (toward up)
      {30, 100, 200, 60, 13, 12}, // below: counter-clockwise
      {100, 10, 100, 60, 1, 1},   // straight up at it
      {120, 10, 100, 60, 1, 2},   // up, the ship a little right
      {80, 10, 100, 60, 1, 16},   // up, the ship a little left: 1 wraps to 16
      {80, 10, 100, 60, 16, 1},   // the ship just clockwise of 16: 16 wraps to 1
  };
  for (const auto& c : cases) {
    Player.x = c.px;
    Player.y = c.py;
    const int16_t t = TurnTowardPlayer(c.x, c.y, c.d);
    EXPECT_EQ(t, c.turned) << c.px << "," << c.py << " d " << c.d;
  }
}

TEST_F(FinalShots, ATracingBeamCurlsTowardAStillShipFor55FramesThenFliesStraight) {
  Player.x = 40;
  Player.y = 100;
  EnemyDefine& boss = place(0, 250, 40);
  boss.AttackStage1_4(-24, -18, 15, 0);
  ASSERT_EQ(shots_of_kind(4), 10);
  EnemyShotDefine& head = EnemyShot[boss_first_segment()];
  for (int f = 0; f < 56; ++f) move_shots();
  const uint8_t d = head.direction;
  for (int f = 0; f < 10 && head.state != 0; ++f) {
    move_shots();
    if (head.state != 0) {
      EXPECT_EQ(head.direction, d) << f;
    }
  }
}

TEST_F(FinalShots, TheTenSegmentsDrawOneConnectedTrail) {
  Player.x = 40;
  Player.y = 120;
  EnemyDefine& boss = place(0, 250, 30);
  boss.AttackStage1_4(0, 0, 15, 0);
  const EnemyShotDefine* seg[10] = {};
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.kind == 4 && s.state == 1) seg[s.segment] = &s;
  }
  for (const EnemyShotDefine* s : seg) ASSERT_NE(s, nullptr);
  for (int f = 0; f < 24; ++f) {
    move_shots();
    for (int k = 1; k < 10; ++k) {
      if (seg[k]->state == 0 || seg[k - 1]->state == 0) continue;
      EXPECT_LE(std::abs(seg[k]->x - seg[k - 1]->x) + std::abs(seg[k]->y - seg[k - 1]->y), 22) << f << " " << k;
    }
  }
}

TEST_F(FinalShots, WithFewFreeSlotsTheBeamListsOnlyItsSegmentsAndHandsNothingToOthers) {
  for (int i = 0; i < kEnemyShotCount - 3; ++i) EnemyShot[i].state = 1;
  EnemyDefine& boss = place(0, 250, 60);
  boss.AttackStage1_4(0, 0, 13, 0);
  ASSERT_EQ(shots_of_kind(4), 3);
  const EnemyShotDefine& tail = EnemyShot[kEnemyShotCount - 1];
  EXPECT_EQ(tail.segment, 2);
  for (int k = 3; k < 10; ++k) EXPECT_EQ(tail.segments[k], kNoSegment);
  // The last segment's next slot is none: nothing else is touched.
  const int16_t other = EnemyShot[0].param;
  move_shots();
  EXPECT_EQ(EnemyShot[0].param, other);
}

TEST_F(FinalShots, ASegmentHandsNoDirectionToASlotReusedByAnotherShot) {
  EnemyDefine& boss = place(0, 250, 60);
  boss.AttackStage1_4(0, 0, 13, 0);
  const uint8_t next = EnemyShot[boss_first_segment()].segments[1];
  EnemyShotDefine& reused = EnemyShot[next];
  reused.kind = 1;  // freed and taken by a spread shot
  reused.param = 77;
  move_shots();
  EXPECT_EQ(reused.param, 77);
}

TEST_F(FinalShots, AChargedShotFansOutWithinFiveFramesInto20And10PixelsEitherSide) {
  EnemyDefine& boss = place(0, 250, 60);
  boss.AttackStage1_2(0, 0, 0);
  ASSERT_EQ(shots_of_kind(10), 4);
  move_shots(5);
  int16_t ys[4] = {};
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.kind == 10) ys[s.param] = s.y;
  }
  EXPECT_EQ(ys[0], 40);
  EXPECT_EQ(ys[1], 50);
  EXPECT_EQ(ys[2], 70);
  EXPECT_EQ(ys[3], 80);
}

TEST_F(FinalShots, ABigBeamHitPushesTheShipEightLeftOnlyPastX33) {
  const struct {
    int16_t x, after;
  } cases[] = {{30, 30}, {33, 33}, {34, 26}, {100, 92}};
  for (const auto& c : cases) {
    reset();
    Player.x = c.x;
    Player.y = 60;
    Player.width = 32;
    Player.height = 16;
    EnemyShotDefine& s = EnemyShot[0];
    s.state = 1;
    s.kind = 2;
    s.x = c.x;
    s.y = 60;
    s.width = 60;
    s.height = 10;
    s.damage = 10;
    Collide5();
    EXPECT_EQ(Player.x, c.after) << c.x;
    EXPECT_EQ(s.state, 1);  // a beam hurts on every frame of overlap
  }
}

TEST_F(FinalShots, StandingInABoltCosts10EnergyAFrameAndUpTo2OfEachGauge) {
  Player.x = 100;
  Player.y = 60;
  Player.width = 32;
  Player.height = 16;
  Player.energy = 130;
  Player.part1 = Player.part2 = Player.part3 = 22;
  for (int f = 0; f < 5; ++f) {
    paint(100, 60, 234);
    CollideLightning();
  }
  EXPECT_EQ(Player.energy, 80);
  for (int16_t g : {Player.part1, Player.part2, Player.part3}) {
    EXPECT_LE(g, 22);
    EXPECT_GE(g, 12);
  }
  // Any other colour, and the lightning's neighbours, hurt nothing.
  for (uint8_t c : {uint8_t{231}, uint8_t{237}, uint8_t{240}}) {
    paint(100, 60, c);
    CollideLightning();
  }
  EXPECT_EQ(Player.energy, 80);
}

TEST_F(FinalShots, TheFormTwoShipIsProbedAcrossItsWidth) {
  Player.form = 1;
  Player.x = 100;
  Player.y = 60;
  Player.width = 32;
  Player.height = 16;
  Player.energy = 130;
  paint(100 + 16, 60, 232);
  CollideLightning();
  EXPECT_EQ(Player.energy, 120);
  paint(100 + 16, 60, 112);
  paint(100, 60 + 8, 232);  // below the form-2 ship's line: no probe there
  CollideLightning();
  EXPECT_EQ(Player.energy, 120);
}

}  // namespace
