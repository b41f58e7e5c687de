// Stage 1's enemies: start values, death, debris and the explosions.
#include "engine/collide.h"
#include "stage1/enemies.h"
#include "stage1/setup.h"
#include "stage1_world.h"

namespace {

using Enemies = test::Stage1;

TEST_F(Enemies, InitGivesEachKindItsHitPointsAndScore) {
  struct Case {
    int16_t kind, hp, score;
  };
  const Case cases[] = {{0, 12, 1032},  {1, 1, 157},    {2, 1, 99},     {3, 300, 32767}, {4, 100, 11091}, {7, 20, 2102},
                        {9, 5, 212},    {11, 5, 195},   {14, 22, 2380}, {15, 3, 479},    {16, 1, 103},    {17, 5, 454},
                        {21, 15, 1994}, {23, 13, 1706}, {24, 3, 303},   {25, 3, 357},    {12, 3, 0},      {13, 4, 0}};
  for (const Case& c : cases) {
    EnemyDefine& e = Enemy[0];
    e.score = 32767;  // what a rock left in the slot
    e.kind = c.kind;
    e.Init();
    EXPECT_EQ(e.hitpoint, c.hp) << c.kind;
    EXPECT_EQ(e.score, c.score) << c.kind;
    EXPECT_EQ(e.oldhitpoint, e.hitpoint) << c.kind;
  }
  // These kinds have only their score pinned: Init() must overwrite the stale 32767 with 0.
  for (int16_t kind : {19, 22}) {
    Enemy[0].score = 32767;
    Enemy[0].kind = kind;
    Enemy[0].Init();
    EXPECT_EQ(Enemy[0].score, 0) << kind;
  }
}

TEST_F(Enemies, DeathScoresSignExtendedAndStartsTheExplosionAtFrameZero) {
  EnemyDefine& e = spawn(0, 0, 100, 60);
  // w1 has two uses: the phase while the enemy lives and the explosion's frame once state is 4.
  // Death has to zero it, or the explosion would start at frame 3.
  e.w1 = 3;  // the gunship's phase
  e.hitpoint = 0;
  SCORE = 10;
  EnemyDie(0);
  EXPECT_EQ(e.state, 4);
  EXPECT_EQ(e.w1, 0);
  EXPECT_EQ(SCORE, 1042);
  EnemyDefine& rock = spawn(1, 3, 100, 60);
  rock.score = -2;
  rock.hitpoint = -5;
  EnemyDie(1);
  // 1042 - 2 = 1040. Taken as an unsigned 16-bit number, -2 would have added 65534 instead.
  EXPECT_EQ(SCORE, 1040);
}

TEST_F(Enemies, ARockBreaksIntoThreeFragmentsThatWakeOnlyAfterThePass) {
  EnemyDefine& rock = spawn(0, 3, 150, 70);
  rock.hitpoint = 0;
  EnemyDie(0);
  int fragments = 0;
  // Slot 0 still holds the dying rock, so the fragments take slots 1 to 3 and become kinds 4, 5
  // and 6.
  for (int i = 1; i < kEnemyCount; ++i) {
    const EnemyDefine& f = Enemy[i];
    if (f.state == 0) continue;
    ++fragments;
    // State -1 marks the slot as taken but not yet active, so the pass that broke the rock does
    // not also move its fragments.
    EXPECT_EQ(f.state, -1);
    EXPECT_EQ(f.kind, 3 + i);
    EXPECT_FALSE(f.vx == 0 && f.vy == 0);
    EXPECT_EQ(f.hitpoint, 100);
  }
  EXPECT_EQ(fragments, 3);
  EXPECT_EQ(Enemy[1].x, 150 + 4 - 23);
  EXPECT_EQ(Enemy[3].y, 70 + 1 - 15);
  // The big fragment breaks again into the two small ones.
  Enemy[1].state = 1;
  // The fragment was set to state 1 by hand above, in place of the wake-up after a pass, so that
  // it can be killed here.
  Enemy[1].hitpoint = 0;
  EnemyDie(1);
  EXPECT_EQ(live(7), 1);
  EXPECT_EQ(live(8), 1);
}

TEST_F(Enemies, AnExplosionPastItsRowDrawsNothingAndIsFreedAtItsLength) {
  // An enemy turned to dying by the boss's arrival keeps a large w1.
  EnemyDefine& e = spawn(0, 1, 100, 60);
  e.state = 4;
  // 300 lies far beyond the explosion's frames, so the mover must choose no sprite instead of
  // reading past the row.
  e.w1 = 300;
  e.MoveStage1_2();
  EXPECT_EQ(e.sprite, nullptr);
  RestoreBack();
  EXPECT_EQ(e.state, 0);
  // From frame 0 it shows the row's frames, then is freed after the last.
  EnemyDefine& g = spawn(1, 1, 100, 60);
  g.state = 4;
  g.w1 = 0;
  int frames = 0;
  while (g.state == 4 && frames < 20) {
    g.MoveStage1_2();
    ++frames;
    // The mover and RestoreBack() run as a pair, as in a real frame; the limit of 20 keeps the
    // loop finite if the slot is never freed.
    RestoreBack();
  }
  EXPECT_EQ(frames, 11);
}

TEST_F(Enemies, KindsWithoutAMoverStillExplodeAndFree) {
  for (int16_t kind : {13, 19, 22}) {
    reset();
    EnemyDefine& e = spawn(0, kind, 100, 60);
    e.state = 4;
    // Stage2() is run in place of a mover call, since these kinds have none; 14 frames must be
    // enough for the slot to be freed.
    for (int f = 0; f < 14; ++f) {
      RestoreBack();
      Stage2();
    }
    EXPECT_EQ(e.state, 0) << kind;
  }
}

TEST_F(Enemies, ExploseNPlacesSilentDebrisEverySecondCallUpToTwiceN) {
  EnemyDefine& e = spawn(0, 0, 100, 60);
  // With n = 10 only the first 20 of the 50 calls count, and every second one places a piece: 10
  // pieces, where no limit would give 25.
  for (int c = 0; c < 50; ++c) e.ExploseN(90, 50, 110, 70, 10);
  int debris = 0;
  for (int i = 1; i < kEnemyCount; ++i) {
    const EnemyDefine& d = Enemy[i];
    if (d.state == 0) continue;
    ++debris;
    EXPECT_EQ(d.state, 4);
    EXPECT_EQ(d.soundflag, 5);
    EXPECT_GE(d.x, 90);
    EXPECT_LE(d.x, 110);
  }
  EXPECT_EQ(debris, 10);
}

TEST_F(Enemies, TheDodgerWithNoRoomToDodgeStaysWithoutHanging) {
  // The first sprite of kind 23 sits at 16 * 23. From y 72 a step of 80 leads to 152 or -8, both
  // outside the band of 144, so a search for a free place must be able to give up.
  SpriteTable.height[16 * 23] = 80;  // no multiple of the height fits inside the band
  EnemyDefine& e = spawn(0, 23, 200, 72);
  PlayerShot[0].state = 1;
  PlayerShot[0].x = 150;
  PlayerShot[0].y = 72;
  e.MoveStage1_24();
  EXPECT_EQ(e.w3, 0);
  EXPECT_EQ(e.y, 72);
  // With room it dodges by its height, inside the band.
  SpriteTable.height[16 * 23] = 20;
  EnemyDefine& d = spawn(1, 23, 200, 72);
  ScrollSpeed = 0;
  for (int f = 0; f < 40 && d.y == 72; ++f) d.MoveStage1_24();
  EXPECT_NE(d.y, 72);
  // For a height of 20 the centre must stay between 7 and 137, so the sprite may overlap the
  // band's edge by less than 3 pixels.
  EXPECT_GT(d.y, d.height / 2 - 3);
  EXPECT_LT(d.y, 144 - d.height / 2 + 3);
}

TEST_F(Enemies, TheItemCarrierDropsOneItemWhenItDies) {
  EnemyDefine& e = spawn(0, 15, 100, 60);
  e.hitpoint = 0;
  EnemyDie(0);
  // The mover runs several times after the death, so a drop repeated on each frame would show as
  // more than one item.
  for (int f = 0; f < 4; ++f) e.MoveStage1_16();
  int items = 0;
  for (const ItemDefine& it : Item) items += it.state == 1;
  EXPECT_EQ(items, 1);
  EXPECT_EQ(Item[0].x, 100);
}

TEST_F(Enemies, AnItemCarrierFromTheLeftCrossesWithoutTurning) {
  EnemyDefine& e = spawn(0, 15, -10, 60);
  int16_t last = e.x;
  while (e.state == 1) {
    e.MoveStage1_16();
    // The step is checked only while the carrier is still active, as the frame that removes it
    // need not move it by 3.
    if (e.state == 1) {
      EXPECT_EQ(e.x, last + 3);
    }
    last = e.x;
  }
  EXPECT_GT(last, 320);
}

TEST_F(Enemies, TheDiverFiresOnceGoingRightAndOnceAfterTurning) {
  Player.x = 100;
  EnemyDefine& e = spawn(0, 16, -10, 8);
  ASSERT_EQ(e.w2, 1);
  int shots_right = 0, shots_left = 0;
  for (int f = 0; f < 400 && e.state == 1; ++f) {
    const int before = e.countA;
    e.MoveStage1_17();
    // A change in countA counts as one shot, credited to the direction w2 holds after the move; 2
    // means it has turned.
    if (e.countA != before) (e.w2 == 2 ? shots_left : shots_right) += 1;
  }
  EXPECT_EQ(shots_right, 1);
  EXPECT_EQ(shots_left, 1);
}

TEST_F(Enemies, TheCrawlerTurnsAtAWallAndAtALedgeEnd) {
  SpriteTable.width[16 * 25] = 20;
  SpriteTable.height[16 * 25] = 16;
  ScrollSpeed = 0;
  paint_rect(100, 120, 100, 24, 82);  // a ledge from x 100 to 199, top at 120
  // The centre at 112 plus half the height of 16 puts the crawler's lower edge on the ledge's top
  // at 120.
  EnemyDefine& e = spawn(0, 25, 150, 112);
  int turns = 0, last = e.w1;
  for (int f = 0; f < 200; ++f) {
    e.MoveStage1_26();
    if (e.w1 != last) ++turns;
    last = e.w1;
    EXPECT_GE(e.x, 100);
    EXPECT_LE(e.x, 200);
  }
  // Two turns within 200 frames mean it came back from one end and turned again, staying within x
  // 100 to 200 throughout.
  EXPECT_GE(turns, 2);
}

}  // namespace
