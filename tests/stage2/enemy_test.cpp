// Stage 2's enemies: start values, explosions and death, the terrain kinds,
// the walker, bouncer, fortress, dart and the boss group.
#include <vector>

#include "engine/collide.h"
#include "stage2/enemies.h"
#include "stage2/script.h"
#include "stage5/layers.h"
#include "stage5/world.h"

namespace {

using Enemies = test::World;

// Fills the slot before Init runs, because Init picks start values from kind and position: a
// walker of kind 0 gets w1 5 at x 200 but 1 at x 100. For a fortress, Init also fills further
// slots with its parts. The result refers to the slot itself, so a test sees what later frames
// change.
EnemyDefine& put(int slot, int16_t kind, int16_t x, int16_t y) {
  EnemyDefine& e = Enemy[slot];
  e.state = 1;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.ownslot = static_cast<int16_t>(slot);
  ShowRow(e, PatternAddressNumber[kind], 0);
  e.Init();
  return e;
}

int sounds(Effect which) {
  int n = 0;
  for (const test::PlayedEffect& p : test::played) n += p.effect == which;
  return n;
}

// Counts slots still in use, not shots fired. A test that expects a total must look before the
// first of those shots has ended.
int shots(int16_t kind) {
  int n = 0;
  for (const EnemyShotDefine& s : EnemyShot) n += s.state != 0 && s.kind == kind;
  return n;
}

void frames(int n) {
  for (int f = 0; f < n; ++f) {
    // Cleared at the start of each frame, so a flag raised by one frame's explosion is not carried
    // into the next. MoveEnemies then runs after RestoreBack.
    exploseflag = 0;
    RestoreBack();
    MoveEnemies();
  }
}

TEST_F(Enemies, StartValuesByKind) {
  struct Case {
    int16_t kind, x, y;
    int16_t hp;
    int32_t score;
    int16_t w1, flip, expframes;
  };
  // Several kinds appear twice because w1 depends on where they enter: kind 8 starts with w1 2 at
  // y 150 and 0 at y 100, kind 25 with 1 at x 10 and 0 at x -10. Hit points and score stay the
  // same for the kind.
  const Case cases[] = {
      {0, 200, 50, 15, 872, 5, 0, 9},  {0, 100, 50, 15, 872, 1, 0, 9},    {10, 0, 0, 3, 104, 0, 1, 11},
      {20, 0, 0, 180, 32768, 0, 0, 11}, {8, 0, 150, 5, 594, 2, 0, 11},    {8, 0, 100, 5, 594, 0, 0, 11},
      {25, 10, 0, 3, 51, 1, 0, 11},     {25, -10, 0, 3, 51, 0, 0, 11},    {24, 0, 0, 15, 1355, 0, 1, 11},
  };
  for (const Case& c : cases) {
    reset();
    const EnemyDefine& e = put(0, c.kind, c.x, c.y);
    EXPECT_EQ(e.hitpoint, c.hp) << c.kind;
    EXPECT_EQ(e.oldhitpoint, c.hp) << c.kind;
    EXPECT_EQ(e.score, c.score) << c.kind;
    EXPECT_EQ(e.w1, c.w1) << c.kind << " at " << c.x << "," << c.y;
    EXPECT_EQ(e.flip, c.flip) << c.kind;
    EXPECT_EQ(e.expframes, c.expframes) << c.kind;
  }
}

TEST_F(Enemies, TheLauncherSetsTheBarTo200Of200AndTheCoreThenShowsItsOwn) {
  put(0, 20, 250, 72);
  put(1, 21, 250, 72);
  EXPECT_EQ(BossEnergy, 200);
  EXPECT_EQ(BossEnergyMax, 200);
  frames(1);
  // 180 is the start value of kind 20's hit points, so one frame is enough for the core to replace
  // the 200 the launcher's Init wrote.
  EXPECT_EQ(BossEnergy, 180);
  Enemy[0].hitpoint = -7;
  frames(1);
  EXPECT_EQ(BossEnergy, 0) << "negative hit points show an empty bar";
}

TEST_F(Enemies, TwoExplosionsInAFrameSoundOnce) {
  voiceon = 1;
  EnemyDefine& a = put(0, 2, 100, 50);
  EnemyDefine& b = put(1, 2, 140, 50);
  a.hitpoint = b.hitpoint = 0;
  EnemyDie(0);
  EnemyDie(1);
  frames(1);
  EXPECT_EQ(sounds(Effect::kExplose), 1);
  // Both deaths count even though only one is heard: two enemies of the same kind give 2 * 103.
  EXPECT_EQ(SCORE, 206);
}

TEST_F(Enemies, AHatchlingThatCrashesExplodesFromFrameOneWithoutSound) {
  voiceon = 1;
  EnemyDefine& h = put(0, 6, 100, 60);
  // The same field holds the flight phase while the enemy lives and the frame number once it
  // explodes. With 1 left in it, the explosion begins at sprite 1 and skips sprite 0.
  h.w1 = 1;  // homing
  paint_rect(90, 40, 30, 40, 90);
  frames(1);
  EXPECT_EQ(h.state, 4);
  EXPECT_EQ(h.w1, 1) << "the crash keeps its phase as the explosion's frame";
  frames(1);
  EXPECT_EQ(h.sprite, Explosion.sprite[1]);
  EXPECT_EQ(sounds(Effect::kExplose), 0);
  EXPECT_EQ(SCORE, 0);
}

TEST_F(Enemies, ANestLaunchesOnlyIntoTheFirst20Slots) {
  // Fills slots 0 to 19, so the nest in slot 25 finds no place although slots 20 to 29 around it
  // are free.
  for (int i = 0; i < 20; ++i) {
    Enemy[i].state = 1;
    Enemy[i].kind = 30;
  }
  EnemyDefine& n = put(25, 5, 200, 100);
  n.w1 = 31;
  frames(1);
  for (int i = 20; i < 30; ++i) {
    if (i != 25) {
      EXPECT_EQ(Enemy[i].state, 0) << i;
    }
  }
  Enemy[3].state = 0;
  // Put back to 31 so that the second frame starts from the same count as the first. The freed
  // slot 3 is then the only difference that matters.
  n.w1 = 31;
  frames(1);
  EXPECT_EQ(Enemy[3].state, 1);
  EXPECT_TRUE(Enemy[3].kind == 6 || Enemy[3].kind == 7);
}

TEST_F(Enemies, TheItemCarrierDropsOneItemHoweverLongItDies) {
  EnemyDefine& c = put(0, 25, 100, 50);
  c.hitpoint = 0;
  EnemyDie(0);
  frames(6);
  int items = 0;
  // Adding up the states counts the items, as long as an item lying out has state 1 and a free
  // slot 0.
  for (const ItemDefine& it : Item) items += it.state;
  EXPECT_EQ(items, 1);
}

TEST_F(Enemies, AFortressTakesItsLivePartsWithItAndScoresThemAll) {
  EnemyDefine& f = put(0, 14, 200, 100);
  // Init leaves the slot numbers of the three parts in w1, w2 and w3. A slot number alone does not
  // prove that the part is still there, which is what the rest of this test sets up.
  const int16_t gun = f.w1, pod = f.w2, hatch = f.w3;
  // The pod was shot down before, its slot taken by a mine.
  Enemy[pod].hitpoint = 0;
  EnemyDie(pod);
  const int32_t pod_score = SCORE;
  Enemy[pod].state = 1;
  Enemy[pod].kind = 2;
  // The hatch is dying already.
  Enemy[hatch].state = 4;
  f.hitpoint = 0;
  EnemyDie(0);
  EXPECT_EQ(Enemy[gun].state, 4);
  EXPECT_EQ(Enemy[pod].state, 1) << "another enemy in a freed slot is untouched";
  // The two added values are the fortress and its gun. The pod's score is already in pod_score,
  // the mine in its slot adds nothing, and neither does the hatch in state 4.
  EXPECT_EQ(SCORE, pod_score + 5730 + 3225) << "the dying hatch scores no second time";
}

// Leaving the screen is a different way out from EnemyDie: the parts in slots 1 to 3 go straight
// to state 0, without the dying state 4 and without points.
TEST_F(Enemies, AFortressLeavingOnTheLeftFreesItsPartsWithoutScore) {
  EnemyDefine& f = put(0, 14, -39, 100);
  f.width = 40;
  frames(1);
  EXPECT_EQ(f.state, 0);
  EXPECT_EQ(Enemy[1].state, 0);
  EXPECT_EQ(Enemy[2].state, 0);
  EXPECT_EQ(Enemy[3].state, 0);
  EXPECT_EQ(SCORE, 0);
}

TEST_F(Enemies, AFortressMeetingTheEndOfItsFloorDriftsUntilBelow150) {
  EnemyDefine& f = put(0, 14, 151, 100);  // 20 by 10 here
  frames(1);
  EXPECT_EQ(f.w4, 1) << "below 150 it walks";
  // The fortress stands at y 100 and is 10 high, so its feet are at 105, the top row of this
  // floor.
  paint_rect(0, 105, 150, 10, 90);  // a floor that ends just ahead
  frames(1);
  EXPECT_EQ(f.w4, 0);
  EXPECT_EQ(f.x, 147) << "it only drifts with the scroll";
  paint_rect(0, 105, 320, 10, 90);
  frames(2);
  EXPECT_EQ(f.w4, 1);
  EXPECT_EQ(f.x, 146);
}

TEST_F(Enemies, AWalkerFromTheRightStandsAndThrowsFiveBombs) {
  EnemyDefine& w = put(0, 0, 200, 100);
  paint_rect(0, 110, 320, 34, 90);
  EXPECT_EQ(w.w1, 5);
  frames(60);
  EXPECT_EQ(shots(4), 5);
  EXPECT_EQ(w.w1, 6);
  frames(11);
  EXPECT_EQ(w.w1, 1);
}

TEST_F(Enemies, AWalkerJumpsAStepAndFallsWhereTheFloorEnds) {
  EnemyDefine& w = put(0, 0, 100, 105);  // 20 by 10: feet at 110
  ScrollSpeed = 0;
  paint_rect(0, 110, 320, 34, 90);
  // The walker's right edge is at 100 + 10, so the step begins 8 pixels beyond it. Its top at 102
  // is 8 above the floor at 110.
  paint_rect(100 + 10 + 8, 102, 100, 8, 90);  // a step of 8 just ahead
  frames(1);
  EXPECT_EQ(w.w1, 2);
  reset();
  EnemyDefine& v = put(0, 0, 100, 60);
  ScrollSpeed = 0;
  frames(1);
  EXPECT_EQ(v.y, 64) << "four pixels a frame";
  EXPECT_EQ(v.w5, 6);
}

TEST_F(Enemies, ABouncerFromBelowRisesAndOneFromAboveFalls) {
  EnemyDefine& up = put(0, 8, 100, 160);
  EnemyDefine& down = put(1, 8, 200, -10);
  frames(3);
  EXPECT_LT(up.y, 160);
  EXPECT_GT(down.y, -10);
}

// A change of w1 ends a phase, and its old value tells which: 2 was a wait, anything else a dash.
// The expected values fit waits that lose one frame each time, 17 down to 7, and dashes that lose
// two, 28 - 2 * 9 = 10 frames of motion in the tenth, plus the frame that ends it.
TEST_F(Enemies, ADartsWaitsAndDashesShortenToSevenAndTen) {
  EnemyDefine& d = put(0, 18, 150, 60);
  d.w1 = 2;
  Player.x = 30;
  Player.y = 60;
  std::vector<int> waits, dashes;
  int count = 0;
  for (int f = 0; f < 600; ++f) {
    const int16_t before = d.w1;
    frames(1);
    ++count;
    if (before != d.w1) {
      (before == 2 ? waits : dashes).push_back(count);
      count = 0;
    }
    d.x = 150;  // kept on screen
    d.y = 60;
  }
  // Guards the indexes below. Waits and dashes alternate, so twelve waits also mean at least
  // eleven dashes.
  ASSERT_GE(waits.size(), 12u);
  EXPECT_EQ(waits[0], 17);
  EXPECT_EQ(waits[1], 16);
  EXPECT_EQ(waits[10], 7);
  EXPECT_EQ(waits[11], 7);
  EXPECT_EQ(dashes[0], 29) << "28 frames of motion and the frame that ends it";
  EXPECT_EQ(dashes[9], 11);
  EXPECT_EQ(dashes[10], 11);
}

TEST_F(Enemies, TheCoresDeathExplodesTheGroupThenClearsTheStage) {
  put(0, 20, 250, 72);
  put(1, 21, 250, 72);
  put(2, 22, 250, 30);
  EnemyDefine& lower = put(3, 23, 250, 110);
  lower.state = 4;  // shot down before
  Enemy[0].hitpoint = 0;
  EnemyDie(0);
  const int32_t score = SCORE;
  frames(1);
  EXPECT_EQ(Enemy[1].state, 1);
  frames(1);
  EXPECT_EQ(Enemy[1].state, 4) << "on the core's second dying frame";
  EXPECT_EQ(Enemy[2].state, 4);
  EXPECT_EQ(SCORE, score) << "without score";
  // The frames add up from EnemyDie: 2 + 38 = 40 with clear still 0, the 41st sets it, 8 more make
  // 49 with the core still dying, and the 50th frees its slot.
  frames(38);
  EXPECT_EQ(clear, 0);
  frames(1);
  EXPECT_EQ(clear, 20) << "on its 41st";
  frames(8);
  EXPECT_EQ(Enemy[0].state, 4);
  frames(1);
  EXPECT_EQ(Enemy[0].state, 0) << "freed after 49 frames";
}

TEST_F(Enemies, TheLowerFanIsTheUpperMirrored) {
  EnemyDefine& upper = put(0, 22, 250, 30);
  EnemyDefine& lower = put(1, 23, 250, 110);
  upper.w1 = lower.w1 = 6;
  frames(1);
  const EnemyShotDefine& a = EnemyShot[0];
  const EnemyShotDefine& b = EnemyShot[1];
  EXPECT_EQ(a.y, 25);
  EXPECT_EQ(b.y, 115);
  EXPECT_EQ(a.vy, 0);
  EXPECT_EQ(b.vy, 0);
  // Set again because each launch needs w1 at 6 at the start of the frame. Enemy slot 0 moves
  // before slot 1, so the upper arm's shots land in shot slots 0 and 2 and the lower arm's in 1
  // and 3.
  upper.w1 = lower.w1 = 6;
  frames(1);
  EXPECT_EQ(EnemyShot[2].vy, -2);
  EXPECT_EQ(EnemyShot[3].vy, 2);
}

}  // namespace
