// Stage 4's enemy behaviours: the laser ship and its pods, the dart, the
// crawler, the mother ship and its wave fighters, the boss.
#include <cmath>
#include <vector>

#include "engine/collide.h"
#include "stage5/moves_world.h"

namespace {

class StageFourMoves : public test::Moves {
 protected:
  void SetUp() override {
    Moves::SetUp();
    ScrollSpeed = 8;
  }
  static void kill(EnemyDefine& e) {
    e.hitpoint = 0;
    EnemyDie(e.ownslot);
  }
};

TEST_F(StageFourMoves, ADartCrosses18PixelsAFrame) {
  EnemyDefine& d = place(2, 300, 60);
  frame();
  EXPECT_EQ(d.x, 282);
}

TEST_F(StageFourMoves, ACrawlerBelowTheScreenRisesBeforeItDocks) {
  EnemyDefine& c = place(5, 100, 160);
  ASSERT_EQ(c.w1, 2);
  const int16_t rise = c.w2;
  for (int f = 0; f < rise; ++f) {
    frame();
    EXPECT_EQ(c.w1, 2) << f;
  }
  frame();
  EXPECT_EQ(c.w1, 3);
}

TEST_F(StageFourMoves, ACrawlersNegativePhaseShowsItsRemainderAndNeverFires) {
  EnemyDefine& c = place(5, 100, 60);
  c.w1 = 3;  // docking
  c.w3 = 3;  // a ceiling stops it at once: phase 4 - 10 = -6
  paint_rect(60, 0, 80, 60 - c.height + 1, 80);
  frame();
  EXPECT_EQ(live_shots(), 0);
  EXPECT_EQ(c.sprite, SpriteTable.sprite[12 * 5 + 2]);  // -6 shows the frame of phase 2
}

TEST_F(StageFourMoves, TheLaserSegmentsWaitParkedUntilTheShipIsLevel) {
  EnemyDefine& e = place(1, 200, 20);
  e.w1 = 5;  // pausing at a turn, so that it stands still
  Player.y = 20;
  e.w6 = 71;
  e.w8 = 1;
  frame();
  ASSERT_EQ(e.w8, 2);
  ASSERT_EQ(shots_of_kind(11), 5);
  Player.y = 120;
  frames(5);
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.kind == 11) {
      EXPECT_EQ(s.ox, -40);
    }
  }
  Player.y = 20;
  frames(3);
  int out = 0;
  for (const EnemyShotDefine& s : EnemyShot) out += s.kind == 11 && s.ox != -40;
  EXPECT_EQ(out, 2);
}

TEST_F(StageFourMoves, APodSlotTakenByAnotherEnemyIsLeftAlone) {
  EnemyDefine& ship = place(1, 200, 60);
  EnemyDefine& pod = Enemy[ship.link1];
  pod.state = 0;
  EnemyDefine& other = place(2, 50, 50);
  ASSERT_EQ(&other, &pod);
  frame();
  EXPECT_NE(other.x, ship.x + 29);
  kill(ship);
  frame();
  EXPECT_EQ(other.state, 1);
  ship.x = -2000;
  frame();
  EXPECT_EQ(other.state, 1);
}

TEST_F(StageFourMoves, ADyingLaserShipFreesOnlyItsOwnShotsAndKillsItsPods) {
  EnemyDefine& ship = place(1, 200, 60);
  EnemyDefine& gunboat = place(3, 250, 100);
  ship.AttackStage1_12(0, 0);
  gunboat.AttackStage1_7(0, 0);
  const int16_t upper = ship.link1;
  kill(ship);
  frame();
  EXPECT_EQ(shots_of_kind(11), 0);
  EXPECT_EQ(shots_of_kind(7), 1);
  EXPECT_EQ(Enemy[upper].state, 4);
}

TEST_F(StageFourMoves, TheMotherShipLaunchesFromItsRightEdgeAndEveryFighterFliesRight) {
  for (int16_t from : {320, -18}) {
    reset();
    ScrollSpeed = 8;
    EnemyDefine& m = place(9, from, 60);
    int launched = 0;
    for (int f = 0; f < 200 && launched == 0; ++f) {
      frame();
      for (const EnemyDefine& e : Enemy) {
        if (e.state != 1 || e.kind != 10) continue;
        ++launched;
        EXPECT_EQ(e.w2, 8);
        EXPECT_EQ(e.w6, 280);
        EXPECT_LE(std::abs(e.x - (m.x + m.width / 2)), 8 + 4);
      }
    }
    EXPECT_GT(launched, 0) << from;
  }
}

TEST_F(StageFourMoves, AWaveFightersWaveGrowsWithItsTime) {
  EnemyDefine& w = place(10, 40, 70);
  w.w5 = 10;
  w.w4 = 4;
  const float expected = 10 * (80.0f * std::sin(20.0f * 3.14159265f / 180.0f) / 80.0f) + 70;
  frame();
  EXPECT_NEAR(w.fy, expected, 0.01f);
}

// Stage 4's battleship: it leaves on its seventh arrival at the right turn,
// its bombs ride with their hatches for fourteen frames, and its wreck drifts
// with the scroll only while its top is inside the play area.
TEST_F(StageFourMoves, TheBattleshipLeavesOnItsSeventhRightTurnAndItsBombsRideFourteenFrames) {
  EnemyDefine& b = place(0, 300, 72);
  b.width = static_cast<int16_t>(3 * b.width);
  Player.x = 20;
  Player.y = 72;  // level with it: it neither bombs nor shoots
  int arrivals = 0;
  for (int f = 0; f < 20000 && b.w1 != 4; ++f) {
    const int16_t before = b.w1;
    frame();
    arrivals += before == 3 && b.w1 != 3;
  }
  EXPECT_EQ(b.w1, 4);
  EXPECT_EQ(arrivals, 7);

  EnemyDefine& c = place(0, 160, 72);
  c.width = static_cast<int16_t>(3 * c.width);
  c.w5 = 10;  // a bomb salvo starts
  c.w6 = 0;
  int riding = 0;
  while (c.w5 == 10 && riding < 100) {
    frame();
    ++riding;
  }
  EXPECT_EQ(riding, 14);

  struct Case {
    int16_t y;
    int16_t dx;
  };
  for (Case k : {Case{72, -8}, Case{static_cast<int16_t>(c.height / 2), 0}}) {
    c.state = 4;
    c.x = 160;
    c.y = k.y;
    c.w1 = c.w2 = 0;
    frame();
    EXPECT_EQ(c.x, 160 + k.dx) << k.y;
  }
}

// The frames a cloak change shows, going invisible and coming back: the jet
// keeps its first frame's size, the phantom takes each frame's.
TEST_F(StageFourMoves, CloakChangesShowTheirFramesInTurn) {
  EnemyDefine& jet = place(7, 200, 60);
  jet.w1 = 4;  // leaving: no random turns in the way
  jet.vx = jet.vy = 0;
  for (int16_t w5 : {0, 1}) {
    jet.w5 = w5;
    jet.w6 = 7;
    const int going[7] = {4, 4, 5, 5, 6, 6, 6}, coming[7] = {6, 6, 5, 5, 4, 4, 4};
    for (int f = 0; f < 7; ++f) {
      frame();
      EXPECT_EQ(jet.sprite, SpriteTable.sprite[12 * 7 + (w5 == 0 ? going[f] : coming[f])]) << w5 << " " << f;
    }
    EXPECT_EQ(jet.w5, 1 - w5);
  }

  EnemyDefine& phantom = place(6, 250, 60);
  phantom.w5 = 0;
  phantom.w6 = 1;
  phantom.w7 = 8;
  const int frames_shown[8] = {0, 1, 1, 2, 2, 3, 3, 0};
  for (int f = 0; f < 8; ++f) {
    frame();
    EXPECT_EQ(phantom.sprite, SpriteTable.sprite[12 * 6 + frames_shown[f]]) << f;
  }
  EXPECT_EQ(phantom.w5, 1);
  EXPECT_EQ(phantom.w6, 0);
}

// The gunboat: a shot every twelve frames for 31 frames, then its beam once
// the ship is level, held at its muzzle.
TEST_F(StageFourMoves, TheGunboatFiresEveryTwelveFramesThenItsBeam) {
  EnemyDefine& g = place(3, 250, 60);
  std::vector<int> shot_frames;
  for (int f = 1; f <= 32; ++f) {
    Player.y = g.y;
    const int before = shots_of_kind(1);
    frame();
    if (shots_of_kind(1) > before) shot_frames.push_back(f);
  }
  EXPECT_EQ(shot_frames, (std::vector<int>{12, 24}));
  ASSERT_EQ(shots_of_kind(7), 1);
  for (const EnemyShotDefine& s : EnemyShot) {
    if (s.state == 0 || s.kind != 7) continue;
    EXPECT_EQ(s.owner, g.ownslot);
    EXPECT_EQ(s.ox, g.x - g.width / 4);
    EXPECT_EQ(s.oy, g.y + g.height / 4 + 3);
  }
}

class StageFourBoss : public StageFourMoves {
 protected:
  void SetUp() override {
    StageFourMoves::SetUp();
    ScrollSpeed = 0;
  }
};

TEST_F(StageFourBoss, ItsCountersRunFromTheFirstFrame) {
  EnemyDefine& b = place(20, 250, -60);
  b.width = 60;
  b.height = 120;
  b.fy = -60;
  int aimed = 0, homing = 0, lasers = 0;
  for (int f = 1; f <= 52; ++f) {
    frame();
    if (!aimed && shots_of_kind(3)) aimed = f;
    if (!homing && shots_of_kind(2)) homing = f;
    if (!lasers && shots_of_kind(12)) lasers = f;
  }
  EXPECT_EQ(aimed, 22);
  EXPECT_EQ(homing, 42);
  EXPECT_EQ(lasers, 52) << "only the lower muzzle lies below row 10 at y -8";
  EXPECT_EQ(shots_of_kind(12), 1);
}

TEST_F(StageFourBoss, LasersByHeight) {
  struct Case {
    int16_t y;
    int lasers;
  };
  for (Case c : {Case{-53, 0}, Case{-52, 1}, Case{3, 1}, Case{4, 2}, Case{59, 2}, Case{60, 3}}) {
    reset();
    ScrollSpeed = 0;
    EnemyDefine& b = place(20, 250, c.y);
    b.w1 = 1;
    b.w2 = c.y;  // sways no further this frame
    b.fy = c.y;
    b.w5 = 51;
    frame();
    EXPECT_EQ(shots_of_kind(12), c.lasers) << c.y;
  }
}

TEST_F(StageFourBoss, ItsLasersPlayTheStagesOwnEffect) {
  EnemyDefine& b = place(20, 250, 72);
  b.w5 = 51;
  b.w1 = 1;
  frame();
  ASSERT_EQ(test::played.size(), 1u);
  EXPECT_EQ(test::played[0].effect, Effect::kStageOwn);
}

TEST_F(StageFourBoss, KilledAt250ItDrifts41FramesThenTheCountdownStarts) {
  EnemyDefine& b = place(20, 250, 72);
  b.width = 100;
  b.height = 120;
  b.hitpoint = 0;
  EnemyDie(b.ownslot);
  int f = 0;
  while (b.state != 0 && f < 100) {
    frame();
    ++f;
  }
  EXPECT_EQ(f, 41);
  EXPECT_EQ(clear, 20);
  EXPECT_EQ(BossEnergy, 280) << "the bar keeps the last value";
}

}  // namespace
